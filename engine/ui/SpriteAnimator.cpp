#include "engine/ui/SpriteAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiWorld.h"

namespace engine {

SpriteAnimator::SpriteAnimator(const SpriteAnimator& other)
    : Behaviour(other),
      clips(other.clips),
      defaultClip(other.defaultClip),
      playAutomatically(other.playAutomatically) {}

SpriteAnimator::~SpriteAnimator() {
  if (listed_) UiWorld::spriteAnimators().Remove(this);
}

void SpriteAnimator::OnEnable() {
  if (!listed_) UiWorld::spriteAnimators().Add(this);
  listed_ = true;
}

void SpriteAnimator::OnDisable() {
  if (listed_) UiWorld::spriteAnimators().Remove(this);
  listed_ = false;
}

void SpriteAnimator::Start() {
  if (playAutomatically) PlayDefault();
}

void SpriteAnimator::PlayDefault() {
  if (!defaultClip.empty())
    Play(defaultClip);
  else if (!clips.empty())
    Play(clips.front().name);
}

void SpriteAnimator::Play(const std::string& clip) {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != clip) continue;
    if (playing_ && clip_ == static_cast<int>(i)) return;
    clip_ = static_cast<int>(i);
    frame_ = 0;
    elapsed_ = 0;
    playing_ = !clips[i].frames.empty();
    startedFrame_ = Time::frameCount;
    Show();
    return;
  }
  Debug::LogWarning("SpriteAnimator on '{}': no clip named '{}'", gameObject().name(), clip);
}

void SpriteAnimator::Stop() {
  playing_ = false;
}

std::string_view SpriteAnimator::currentClip() const {
  return clip_ < 0 ? std::string_view() : std::string_view(clips[static_cast<size_t>(clip_)].name);
}

std::string_view SpriteAnimator::currentFrame() const {
  if (clip_ < 0) return {};
  const auto& frames = clips[static_cast<size_t>(clip_)].frames;
  return frame_ < static_cast<int>(frames.size()) ? std::string_view(frames[static_cast<size_t>(frame_)])
                                                  : std::string_view();
}

void SpriteAnimator::Step(float deltaTime) {
  if (!playing_ || clip_ < 0 || startedFrame_ == Time::frameCount) return;
  if (clip_ >= static_cast<int>(clips.size())) {
    playing_ = false;
    return;
  }
  const SpriteAnimationClip& c = clips[static_cast<size_t>(clip_)];
  const int count = static_cast<int>(c.frames.size());
  elapsed_ += deltaTime;
  // A tiny allowance so that sixty steps of 1/60 s land exactly on the frame they add up to.
  const auto step = static_cast<int64_t>(std::floor(elapsed_ * c.fps + 1e-6));
  int next;
  if (c.loop) {
    next = static_cast<int>(step % count);
  } else if (step >= count) {
    next = count - 1;
    playing_ = false;
  } else {
    next = static_cast<int>(step);
  }
  if (next != frame_) {
    frame_ = next;
    Show();
  }
}

void SpriteAnimator::Show() {
  if (!sprite_) sprite_ = GetComponent<Sprite>();
  Sprite* s = sprite_.get();
  const std::string_view frame = currentFrame();
  if (s && !frame.empty()) s->texture.assign(frame);
}

}  // namespace engine
