/*
 * Turns clip data into changes on transforms and activity. Play picks one state and binds its
 * targets; Step then moves it through Advance, which fires the events passed, stores the new time
 * and applies the pose. Event handlers run in the middle of that and may restart, rebuild or
 * destroy the component, so code that calls out holds a Ref to itself and compares live_.serial
 * with a saved value. SetClips and AddClip replace all states, which ends playback and invalidates
 * state pointers obtained earlier.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
// A clip shorter than this is treated as a single pose, so looping it cannot spin without end.
constexpr float kMinLoopLength = 1e-4f;
// Bounds the event walk when a huge step crosses a very short looping clip; FireEvents then keeps
// the passes nearest the step's destination.
constexpr int kMaxPassesPerStep = 1000;
}  // namespace

Animation::~Animation() {
  RenderWorld::animations().Remove(this, live_.place);
}

void Animation::OnEnable() {
  if (live_.place < 0) RenderWorld::animations().Add(this, live_.place);
  if (playAutomatically && DefaultState()) {
    // Play leaves a state that is already playing at its current time, so without this Stop the
    // default clip would not start over.
    Stop();
    Play();
  }
}

void Animation::OnDisable() {
  RenderWorld::animations().Remove(this, live_.place);
}

void Animation::SetClips(std::vector<std::shared_ptr<const AnimationClip>> clips) {
  clips_.clear();
  clipNames_.clear();
  for (auto& c : clips)
    if (c) {
      // The name is read before the pointer is moved away. Names and clips stay parallel by index;
      // null clips are dropped from both.
      clipNames_.push_back(c->name);
      clips_.push_back(std::move(c));
    }
  RebuildStates();
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name;
  auto it = std::find(clipNames_.begin(), clipNames_.end(), name);
  if (it != clipNames_.end()) {
    // Replacing in place keeps the slot, so a first clip that serves as the default still does.
    clips_[static_cast<size_t>(it - clipNames_.begin())] = std::move(clip);
  } else {
    clipNames_.push_back(std::move(name));
    clips_.push_back(std::move(clip));
  }
  RebuildStates();
}

// Each new state shares the clip but takes nothing else from the original, so time, speed and
// target bindings are not carried over.
Animation::States::States(const States& other) : std::vector<std::unique_ptr<AnimationState>>() {
  for (const auto& s : other) push_back(std::make_unique<AnimationState>(s->name(), s->sharedClip()));
}

void Animation::RebuildStates() {
  states_.clear();
  for (size_t i = 0; i < clips_.size(); ++i)
    states_.push_back(std::make_unique<AnimationState>(clipNames_[i], clips_[i]));
  // Makes a Step in progress return before it touches a state destroyed here.
  ++live_.serial;
}

AnimationState* Animation::GetState(std::string_view name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
  if (AnimationState* s = GetState(name)) return *s;
  if (std::find(live_.warned.begin(), live_.warned.end(), name) == live_.warned.end()) {
    live_.warned.emplace_back(name);
    Debug::LogWarning("Animation on '{}': no clip named '{}'", gameObject().name(), name);
  }
  // One spare serves every unknown name and keeps the first one it was made for. It is not in
  // states_, so Step passes it by.
  if (!live_.spare) live_.spare = std::make_unique<AnimationState>(std::string(name), nullptr);
  return *live_.spare;
}

// A default name that matches no clip falls back to the first clip; null comes only from an empty
// list.
AnimationState* Animation::DefaultState() const {
  if (states_.empty()) return nullptr;
  if (!defaultClip_.empty())
    for (const auto& s : states_)
      if (s->name() == defaultClip_) return s.get();
  return states_.front().get();
}

const AnimationClip* Animation::clip() const {
  const AnimationState* s = DefaultState();
  return s ? s->clip() : nullptr;
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = name.empty() ? DefaultState() : GetState(name);
  if (!s) {
    const std::string key = name.empty() ? std::string("(default)") : std::string(name);
    if (std::find(live_.warned.begin(), live_.warned.end(), key) == live_.warned.end()) {
      live_.warned.push_back(key);
      Debug::LogWarning("Animation on '{}': no clip named '{}' to play", owner() ? gameObject().name() : "",
                        key);
    }
    return false;
  }
  for (auto& other : states_)
    if (other.get() != s && other->playing_) {
      other->playing_ = false;
      other->time = 0;
    }
  if (!s->playing_) {
    s->playing_ = true;
    // Tells the next Advance to include an event lying exactly on the start and, at a negative
    // speed, to begin from the end.
    s->fresh_ = true;
    s->time = 0;
    // Paths are resolved at each start, so a child added or renamed during playback is not looked
    // up again until the clip restarts.
    Bind(*s);
  }
  // Goes up even when the clip was already playing, so a handler that calls Play always ends the
  // step it runs in.
  ++live_.serial;
  return true;
}

void Animation::Stop() {
  for (auto& s : states_) {
    s->playing_ = false;
    s->fresh_ = false;
    s->time = 0;
  }
  ++live_.serial;
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    s->playing_ = false;
    s->fresh_ = false;
    s->time = 0;
    ++live_.serial;
  }
}

void Animation::Rewind() {
  for (auto& s : states_) {
    s->time = 0;
    // A playing clip counts as newly started, so an event at time 0 fires again.
    s->fresh_ = s->playing_;
  }
  ++live_.serial;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    s->time = 0;
    s->fresh_ = s->playing_;
    ++live_.serial;
  }
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->playing_) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s->playing_;
  return false;
}

// The first setting that is not Default wins: state, then clip, then component, and Once when all
// three are Default.
WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
  WrapMode w = s.wrapMode;
  if (w == WrapMode::Default && s.clip()) w = s.clip()->wrapMode;
  if (w == WrapMode::Default) w = wrapMode;
  return w == WrapMode::Default ? WrapMode::Once : w;
}

float Animation::ClipTime(const AnimationState& s, double time) const {
  const double len = s.length();
  const WrapMode w = EffectiveWrap(s);
  if (len < kMinLoopLength || w == WrapMode::Once || w == WrapMode::ClampForever)
    return static_cast<float>(std::clamp(time, 0.0, std::max(len, 0.0)));
  const double pass = std::floor(time / len);
  const double within = time - pass * len;
  const bool mirrored = w == WrapMode::PingPong && static_cast<int64_t>(pass) % 2 != 0;
  return static_cast<float>(mirrored ? len - within : within);
}

void Animation::Bind(AnimationState& s) {
  for (auto& t : s.targets_) {
    Transform* found = t.path.empty() ? &transform() : transform().Find(t.path);
    // A target left null is skipped by Apply, so one missing child does not stop the rest of the
    // clip.
    t.object = found ? &found->gameObject() : nullptr;
    if (!found)
      Debug::LogWarning("Animation on '{}', clip '{}': no child at '{}'", gameObject().name(), s.name(),
                        t.path);
  }
}

void Animation::Step(float deltaTime) {
  Ref<Animation> self(this);
  const uint64_t serial = live_.serial;
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = *states_[i];
    if (!s.playing_) continue;
    Advance(s, deltaTime);
    // An event may have played another clip, stopped this one or destroyed the component: this step ends.
    if (!self || live_.serial != serial) return;
  }
}

void Animation::Advance(AnimationState& s, float dt) {
  Ref<Animation> self(this);
  const double len = s.length();
  const WrapMode w = EffectiveWrap(s);
  const bool bounded = w == WrapMode::Once || w == WrapMode::ClampForever || len < kMinLoopLength;
  // From 0 a reversed Once clip would clamp to 0 and finish at once, so a fresh start moves to the
  // end. A non-zero time set beforehand is kept.
  if (s.fresh_ && s.speed < 0 && s.time == 0) s.time = static_cast<float>(len);
  const bool includeStart = s.fresh_;
  // Cleared before events fire, so that a handler which stops and replays the clip keeps the flag
  // it sets.
  s.fresh_ = false;
  const double from = s.time;
  double to = from + static_cast<double>(dt) * s.speed;
  if (bounded) to = std::clamp(to, 0.0, len);
  const uint64_t serial = live_.serial;
  FireEvents(s, from, to, includeStart, bounded);
  // A handler may have rebuilt the states, leaving s dangling, or destroyed the component and
  // live_ with it; nothing of either is used until this passes.
  if (!self || live_.serial != serial) return;
  // Overwrites the event times that FireEvents left in s.time.
  s.time = static_cast<float>(to);
  Apply(s, ClipTime(s, to));
  if (!self || live_.serial != serial) return;
  const bool atEnd = (s.speed > 0 && to >= len) || (s.speed < 0 && to <= 0);
  // The end pose has been applied by now, so the object keeps it while the time returns to 0.
  // ClampForever stays playing at the end instead.
  if (w == WrapMode::Once && atEnd) {
    s.playing_ = false;
    s.time = 0;
  }
}

void Animation::FireEvents(AnimationState& s, double from, double to, bool includeStart, bool bounded) {
  const AnimationClip* clip = s.clip();
  if (!clip || clip->events.empty() || (from == to && !includeStart)) return;
  const auto& events = clip->events;
  const double len = clip->length;
  const bool forward = to >= from;
  // The start is excluded and the end included, so an event on the border of two steps fires once:
  // at 0.5 it belongs to the step 0 to 0.5, not to 0.5 to 1.
  auto inRange = [&](double u) {
    if (forward) return (u > from || (includeStart && u == from)) && u <= to;
    return (u < from || (includeStart && u == from)) && u >= to;
  };
  Ref<Animation> self(this);
  const uint64_t serial = live_.serial;
  auto fire = [&](const AnimationEvent& e, double u) {
    // Lets the handler read the moment of its event rather than the start of the step.
    s.time = static_cast<float>(u);
    SendMessage(&gameObject(), e.functionName, e.arg);
    return self && live_.serial == serial;
  };
  const int n = static_cast<int>(events.size());
  if (bounded) {
    for (int k = 0; k < n; ++k) {
      const AnimationEvent& e = events[static_cast<size_t>(forward ? k : n - 1 - k)];
      if (inRange(e.time) && !fire(e, e.time)) return;
    }
    return;
  }
  const bool pingPong = EffectiveWrap(s) == WrapMode::PingPong;
  // Walk the passes the step touches, in the direction of travel; within a pass the events come in the
  // order the playhead meets them. A start on a pass boundary belongs to the pass it moves into.
  int64_t first, last;
  if (forward) {
    first = static_cast<int64_t>(std::floor(from / len));
    last = static_cast<int64_t>(std::floor(to / len));
  } else {
    first = static_cast<int64_t>(std::floor(to / len));
    // With length 2, going back from 4 to 3 gives last = 2 - 1 = 1, so pass 2 is not entered.
    last = static_cast<int64_t>(std::ceil(from / len)) - 1;
  }
  if (last - first > kMaxPassesPerStep) {
    if (forward)
      first = last - kMaxPassesPerStep;
    else
      last = first + kMaxPassesPerStep;
  }
  for (int64_t step = 0; step <= last - first; ++step) {
    const int64_t pass = forward ? first + step : last - step;
    const bool mirrored = pingPong && pass % 2 != 0;
    // Moving backward through a mirrored pass meets the events in rising order again.
    const bool ascending = forward != mirrored;
    for (int k = 0; k < n; ++k) {
      const AnimationEvent& e = events[static_cast<size_t>(ascending ? k : n - 1 - k)];
      // A ping-pong turn is shared by two passes; the event there belongs to the unmirrored one.
      if (mirrored && (e.time <= 0 || e.time >= len)) continue;
      // With length 2, an event at 0.5 falls at 2 * 2 - 0.5 = 3.5 in mirrored pass 1 and at 4.5 in
      // pass 2.
      const double u = mirrored ? (static_cast<double>(pass) + 1) * len - e.time
                                : static_cast<double>(pass) * len + e.time;
      if (inRange(u) && !fire(e, u)) return;
    }
  }
}

void Animation::Apply(AnimationState& s, float t) {
  const AnimationClip* clip = s.clip();
  if (!clip) return;
  auto value = [&](int index) { return clip->curves[static_cast<size_t>(index)].curve.Evaluate(t); };
  for (auto& target : s.targets_) {
    GameObject* obj = target.object.get();
    if (!obj) continue;
    Transform& tr = obj->transform();
    const int* c = target.curve;
    // A slot of -1 means no curve. Axes without one are written back as read, so a clip driving
    // only position.y leaves x and z alone.
    if (c[0] >= 0 || c[1] >= 0 || c[2] >= 0) {
      Vector3 p = tr.localPosition();
      for (int a = 0; a < 3; ++a)
        if (c[a] >= 0) p[a] = value(c[a]);
      tr.SetLocalPosition(p);
    }
    if (c[3] >= 0 || c[4] >= 0 || c[5] >= 0) {
      // With all three angles driven, the current ones would be overwritten anyway and need not be
      // read.
      const bool all = c[3] >= 0 && c[4] >= 0 && c[5] >= 0;
      Vector3 e = all ? Vector3() : tr.localEulerAngles();
      for (int a = 0; a < 3; ++a)
        if (c[3 + a] >= 0) e[a] = value(c[3 + a]);
      tr.SetLocalEulerAngles(e);
    }
    if (c[6] >= 0 || c[7] >= 0 || c[8] >= 0) {
      Vector3 sc = tr.localScale();
      for (int a = 0; a < 3; ++a)
        if (c[6 + a] >= 0) sc[a] = value(c[6 + a]);
      tr.SetLocalScale(sc);
    }
    if (c[9] >= 0) {
      const bool on = value(c[9]) >= 0.5f;
      if (obj->activeSelf() != on) obj->SetActive(on);
    }
  }
}

void Animation::Sample() {
  for (auto& s : states_)
    if (s->playing_) Apply(*s, ClipTime(*s, s->time));
}

}  // namespace engine
