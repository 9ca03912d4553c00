/*
 * Plays clips by choosing a frame from the time elapsed and writing its texture name to the
 * Sprite. OnEnable joins the UiWorld list, Play selects a clip and shows its first frame, and Step
 * advances it. All progress sits in live_, which a copy does not inherit.
 */
#include "engine/ui/SpriteAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiWorld.h"

namespace engine {

SpriteAnimator::~SpriteAnimator() {
  // The flag limits removal to an animator still on the list.
  if (live_.listed) UiWorld::spriteAnimators().Remove(this);
}

void SpriteAnimator::OnEnable() {
  if (!live_.listed) UiWorld::spriteAnimators().Add(this);
  live_.listed = true;
}

void SpriteAnimator::OnDisable() {
  if (live_.listed) UiWorld::spriteAnimators().Remove(this);
  live_.listed = false;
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
    // Lets callers repeat Play every frame without restarting the clip; once it has stopped or
    // ended, Play starts it over.
    if (live_.playing && live_.clip == static_cast<int>(i)) return;
    live_.clip = static_cast<int>(i);
    live_.frame = 0;
    live_.elapsed = 0;
    // A clip without frames is selected but not playing, so Step returns before taking a remainder
    // by zero.
    live_.playing = !clips[i].frames.empty();
    live_.startedFrame = Time::frameCount;
    Show();
    return;
  }
  Debug::LogWarning("SpriteAnimator on '{}': no clip named '{}'", gameObject().name(), clip);
}

void SpriteAnimator::Stop() {
  live_.playing = false;
}

std::string_view SpriteAnimator::currentClip() const {
  return live_.clip < 0 ? std::string_view() : std::string_view(clips[static_cast<size_t>(live_.clip)].name);
}

std::string_view SpriteAnimator::currentFrame() const {
  if (live_.clip < 0) return {};
  const auto& frames = clips[static_cast<size_t>(live_.clip)].frames;
  return live_.frame < static_cast<int>(frames.size())
             ? std::string_view(frames[static_cast<size_t>(live_.frame)])
             : std::string_view();
}

void SpriteAnimator::Step(float deltaTime) {
  // Skipping the starting frame keeps that frame's delta time from shortening the first picture.
  if (!live_.playing || live_.clip < 0 || live_.startedFrame == Time::frameCount) return;
  // The clips list is public and may have shrunk since Play.
  if (live_.clip >= static_cast<int>(clips.size())) {
    live_.playing = false;
    return;
  }
  const SpriteAnimationClip& c = clips[static_cast<size_t>(live_.clip)];
  const int count = static_cast<int>(c.frames.size());
  // The frame comes from total time, so slow updates skip frames rather than lag: 0.5 s at 12 fps
  // is step 6, which in a looping clip of 4 frames shows index 2.
  live_.elapsed += deltaTime;
  // A tiny allowance so that sixty steps of 1/60 s land exactly on the frame they add up to.
  const auto step = static_cast<int64_t>(std::floor(live_.elapsed * c.fps + 1e-6));
  int next;
  if (c.loop) {
    next = static_cast<int>(step % count);
  } else if (step >= count) {
    // A clip that plays once stays on its last frame.
    next = count - 1;
    live_.playing = false;
  } else {
    next = static_cast<int>(step);
  }
  if (next != live_.frame) {
    live_.frame = next;
    Show();
  }
}

void SpriteAnimator::Show() {
  if (!live_.sprite) live_.sprite = GetComponent<Sprite>();
  Sprite* s = live_.sprite.get();
  const std::string_view frame = currentFrame();
  if (s && !frame.empty()) s->texture.assign(frame);
}

}  // namespace engine
