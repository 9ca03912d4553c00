/*
 * Owns all tweens and moves them once per OnAnimate call. Add appends an entry to tweens_ and its
 * id to the object's list in byObject_; OnAnimate later steps each due entry through its delay,
 * its start and its cycles, writing to the transform or colour target. Ended tweens are only
 * marked dead, then erased together once the loop is over. Completion calls are queued during the
 * loop and sent last, when the tweens may be changed again.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/core/ColorTarget.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace {
// Frame steps are floats summed in double; a delay or a cycle within this margin of its end counts as over,
// so that sixty steps of 1/60 s finish a one-second tween on the sixtieth (the same margin as delayed calls).
constexpr double kTimeEpsilon = 1e-4;
// A looping tween much shorter than a frame would otherwise run unbounded cycles in one step; the rest of
// such a step is dropped.
constexpr int kMaxCyclesPerStep = 64;

// Written as v > 0 so that NaN gives 0 as well as negatives.
double NonNegative(double v) {
  return v > 0 ? v : 0;
}
}  // namespace

// The system built last becomes the current one.
TweenSystem::TweenSystem() {
  current_ = this;
}

// Clears the pointer only if it is still this system's, so destroying an older one leaves a newer
// one current.
TweenSystem::~TweenSystem() {
  if (current_ == this) current_ = nullptr;
}

TweenSystem* TweenSystem::Current() {
  return current_;
}

// The slot goes in the upper 32 bits and the generation in the lower, so slot 3, generation 2
// gives 0x300000002. A reused slot with a new generation therefore gets a different key.
uint64_t TweenSystem::Key(Handle object) {
  return (static_cast<uint64_t>(object.slot) << 32) | object.generation;
}

uint64_t TweenSystem::Key(const GameObject& obj) {
  return Key(obj.handle());
}

// The binary search needs tweens_ sorted by id. That holds because ids only rise, Add appends and
// Compact keeps the order. Dead entries count as not found. The pointer lasts only until tweens_
// is next added to or compacted.
TweenSystem::Entry* TweenSystem::Find(uint64_t id) {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const Entry& e, uint64_t v) { return e.id < v; });
  return it != tweens_.end() && it->id == id && !it->dead ? &*it : nullptr;
}

const TweenSystem::Entry* TweenSystem::Find(uint64_t id) const {
  return const_cast<TweenSystem*>(this)->Find(id);
}


TweenHandle TweenSystem::Add(GameObject& obj, TweenKind kind, const TweenArgs& args) {
  // Appending could move the entries that OnAnimate and Step hold by reference. The flag is down
  // again before completions are delivered, so a completion call may ask for tweens.
  if (stepping_) {
    Debug::LogError("'{}': a {} tween was asked for while tweens were being stepped; refused", obj.name(),
                    TweenKindName(kind));
    return {};
  }
  Entry e;
  e.id = nextId_++;
  e.object = Ref<GameObject>(&obj);
  // OnAnimate compares this with the current frame to hold back the first step.
  e.requestFrame = Time::frameCount;
  e.kind = kind;
  e.delayLeft = NonNegative(args.delay());
  e.args = args;
  // e is moved from here, so the id is read from tweens_.back() afterwards.
  tweens_.push_back(std::move(e));
  byObject_[Key(obj)].push_back(tweens_.back().id);
  ++live_;
  return TweenHandle(tweens_.back().id);
}

void TweenSystem::Pause(const GameObject& obj) {
  auto it = byObject_.find(Key(obj));
  if (it == byObject_.end()) return;
  for (uint64_t id : it->second)
    if (Entry* e = Find(id)) e->paused = true;
}

void TweenSystem::Resume(const GameObject& obj) {
  auto it = byObject_.find(Key(obj));
  if (it == byObject_.end()) return;
  for (uint64_t id : it->second)
    if (Entry* e = Find(id)) e->paused = false;
}

// Takes the whole list out of the map first and marks the entries itself, since Kill would search
// and edit that list for each id.
void TweenSystem::Stop(const GameObject& obj) {
  auto it = byObject_.find(Key(obj));
  if (it == byObject_.end()) return;
  const std::vector<uint64_t> ids = std::move(it->second);
  byObject_.erase(it);
  for (uint64_t id : ids)
    if (Entry* e = Find(id)) {
      e->dead = true;
      --live_;
      ++dead_;
    }
}

void TweenSystem::Stop(const GameObject& obj, TweenKind kind) {
  auto it = byObject_.find(Key(obj));
  if (it == byObject_.end()) return;
  // Kill edits the object's list, so pick the victims first.
  std::vector<Entry*> victims;
  // Pointers to the victims stay good through the loop below, because Kill marks entries and does
  // not erase them from tweens_.
  for (uint64_t id : it->second)
    if (Entry* e = Find(id); e && e->kind == kind) victims.push_back(e);
  for (Entry* e : victims) Kill(*e);
}

// The list's size is enough, as stopping or ending a tween takes its id out at once.
int TweenSystem::Count(const GameObject& obj) const {
  auto it = byObject_.find(Key(obj));
  return it == byObject_.end() ? 0 : static_cast<int>(it->second.size());
}

TweenHandle TweenSystem::Running(const GameObject& obj, TweenKind kind) const {
  auto it = byObject_.find(Key(obj));
  if (it == byObject_.end()) return {};
  for (uint64_t id : it->second)
    if (const Entry* e = Find(id); e && e->started && e->kind == kind) return TweenHandle(id);
  return {};
}

bool TweenSystem::Alive(uint64_t id) const {
  return Find(id) != nullptr;
}

bool TweenSystem::Started(uint64_t id) const {
  const Entry* e = Find(id);
  return e && e->started;
}

// Before the start only an override is known; a negative durationOverride means none was set.
double TweenSystem::Duration(uint64_t id) const {
  const Entry* e = Find(id);
  if (!e) return 0;
  if (e->started) return e->duration;
  return e->durationOverride >= 0 ? e->durationOverride : 0;
}

// The override is stored even before the start, where Begin gives it priority over speed and time.
void TweenSystem::SetDuration(uint64_t id, float seconds) {
  Entry* e = Find(id);
  if (!e) return;
  const double d = NonNegative(seconds);
  e->durationOverride = d;
  if (!e->started) return;
  // Keeps the share done: 0.5 s into a 2 s cycle is 0.25, so a new duration of 4 s puts elapsed at
  // 1 s. A cycle of no length counts as fully done, which also avoids dividing by zero.
  const double done = e->duration > 0 ? std::min(1.0, e->elapsed / e->duration) : 1.0;
  e->duration = d;
  e->elapsed = done * d;
}

void TweenSystem::Stop(uint64_t id) {
  if (Entry* e = Find(id)) Kill(*e);
}

// Marks the entry and drops its id from the object's list, removing the list once empty. Code
// walking that list must finish before calling this.
void TweenSystem::Kill(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  --live_;
  ++dead_;
  auto it = byObject_.find(Key(e.object.handle()));
  if (it == byObject_.end()) return;
  auto& ids = it->second;
  ids.erase(std::remove(ids.begin(), ids.end(), e.id), ids.end());
  if (ids.empty()) byObject_.erase(it);
}


// Steps every due tween, then compacts, then delivers. Compact waits for the loop to end because
// it moves entries, and Deliver comes last so that its calls see a settled list.
void TweenSystem::OnAnimate(float deltaTime, float unscaledDeltaTime) {
  const int64_t frame = Time::frameCount;
  const double scaled = NonNegative(deltaTime);
  const double unscaled = NonNegative(unscaledDeltaTime);
  stepping_ = true;
  for (Entry& e : tweens_) {
    // A tween asked for in frame 10 is passed over while the frame is still 10 and first steps in
    // frame 11.
    if (e.dead || e.requestFrame >= frame) continue;
    GameObject* obj = e.object.get();
    if (!obj || obj->destroying()) {
      Kill(e);
      continue;
    }
    // A paused tween or an inactive object keeps its delay and elapsed time, and goes on from
    // there.
    if (e.paused || !obj->activeInHierarchy()) continue;
    // colorTarget is a raw pointer, so the Ref beside it is checked first: once the component is
    // gone, the tween ends before the pointer is used.
    if (e.colorTarget && !e.colorComponent) {
      Kill(e);
      continue;
    }
    Step(e, *obj, e.args.ignoresTimeScale() ? unscaled : scaled);
  }
  stepping_ = false;
  Compact();
  Deliver();
}

// Spends dt on the delay, then on the cycle, and carries any rest into the next cycle, so long
// frames lose no time short of the cycle limit.
void TweenSystem::Step(Entry& e, GameObject& obj, double dt) {
  double left = dt;
  for (int cycles = 0;;) {
    if (e.delayLeft > 0) {
      // With a delay of 0.5 and steps of 0.2, two steps leave 0.1; the third ends the delay and
      // passes its other 0.1 on to the tween.
      if (e.delayLeft > left + kTimeEpsilon) {
        e.delayLeft -= left;
        return;
      }
      left = NonNegative(left - e.delayLeft);
      e.delayLeft = 0;
    }
    // Starting only after the delay means the start values are those the object has at that
    // moment.
    if (!e.started && !Begin(e, obj)) return;
    if (left == 0 && e.elapsed + kTimeEpsilon < e.duration) return;  // nothing moved since the last write
    e.elapsed += left;
    if (e.elapsed + kTimeEpsilon < e.duration) {
      ApplyEased(e, obj);
      return;
    }

    // The end of a cycle: the exact end value, then what the loop mode says.
    left = NonNegative(e.elapsed - e.duration);
    // Writes the stored end value and not an eased one, so rounding or an overshooting curve
    // cannot leave the object off target.
    Apply(e, obj, e.backwards ? e.from : e.to);
    // Queued before the loop mode is looked at, so looping tweens report each cycle too.
    QueueCompletion(e);
    const LoopType loop = e.args.loop();
    if (loop == LoopType::None) {
      Kill(e);
      return;
    }
    if (loop == LoopType::Loop) {
      e.backwards = false;
      // Puts the object back at the start at once, so it waits there through any delay before the
      // next cycle.
      Apply(e, obj, e.from);
    } else {
      e.backwards = !e.backwards;
    }
    e.elapsed = 0;
    e.delayLeft = NonNegative(e.args.delay());
    // A cycle of no length ends once per step; a very short one a bounded number of times.
    if (e.duration <= 0 || ++cycles >= kMaxCyclesPerStep) return;
  }
}

// Settles who owns this kind on the object, then fixes start, target and duration. Returns false
// when the tween was killed, and Step must then leave it alone.
bool TweenSystem::Begin(Entry& e, GameObject& obj) {
  // One started tween per kind: the same request again leaves the running one alone, anything else takes
  // over from wherever the running one has put the object.
  auto it = byObject_.find(Key(obj));
  Entry* rival = nullptr;
  // The rival is only noted here and killed after the loop, since Kill edits the list being
  // walked.
  if (it != byObject_.end())
    for (uint64_t id : it->second)
      if (Entry* o = Find(id); o && o != &e && o->started && o->kind == e.kind) rival = o;
  if (rival) {
    if (rival->args == e.args) {
      Kill(e);
      return false;
    }
    Kill(*rival);
  }

  const TweenArgs& a = e.args;
  Transform& t = obj.transform();
  Vector3 start;
  switch (e.kind) {
    case TweenKind::Move:
      start = a.isLocal() ? t.localPosition() : t.position();
      break;
    case TweenKind::Rotate:
      start = a.isLocal() ? t.localEulerAngles() : t.eulerAngles();
      break;
    case TweenKind::Scale:
      start = t.localScale();
      break;
    case TweenKind::Color: {
      // The first component that is a ColorTarget wins; the Ref kept with it lets OnAnimate notice
      // when it is gone.
      for (const auto& c : obj.components())
        if (auto* target = dynamic_cast<ColorTarget*>(c.get())) {
          e.colorTarget = target;
          e.colorComponent = Ref<Component>(c.get());
          break;
        }
      if (!e.colorTarget) {
        Debug::LogWarning("'{}': a colour tween found no renderer or image to colour; dropped", obj.name());
        Kill(e);
        return false;
      }
      const Color c = e.colorTarget->tweenColor();
      e.from[0] = c.r, e.from[1] = c.g, e.from[2] = c.b, e.from[3] = c.a;
      break;
    }
  }
  const int channels = e.kind == TweenKind::Color ? 4 : 3;
  if (e.kind != TweenKind::Color) e.from[0] = start.x, e.from[1] = start.y, e.from[2] = start.z;

  double distanceSquared = 0;
  for (int i = 0; i < channels; ++i) {
    // An axis without a target ends where it starts, so it stays put and adds nothing to the
    // distance.
    float to = e.from[i];
    if (a.axes() & (1u << i)) {
      to = a.target(i);
      // Euler angles go the short way round from where they start, unless the target is turns away.
      if (e.kind == TweenKind::Rotate) {
        // From 350 to 10 the difference is -340, so the target becomes 370 and the turn is 20
        // degrees forward. One full turn at most is added or taken away: 0 to 720 becomes 360.
        if (to - e.from[i] > 180)
          to -= 360;
        else if (to - e.from[i] < -180)
          to += 360;
      }
    }
    e.to[i] = to;
    const double d = static_cast<double>(to) - e.from[i];
    distanceSquared += d * d;
  }

  // Needs the adjusted targets, because it compares from and to on each axis.
  if (e.kind == TweenKind::Rotate) PlanTurn(e);

  // An override wins over speed, and a positive speed over time. Going from (0, 0, 0) to (3, 4, 0)
  // at speed 2.5 covers 5 units and takes 2 s.
  if (e.durationOverride >= 0)
    e.duration = e.durationOverride;
  else if (a.speed() > 0)
    e.duration = std::sqrt(distanceSquared) / a.speed();
  else
    e.duration = NonNegative(a.time());
  e.elapsed = 0;
  e.backwards = false;
  e.started = true;
  return true;
}

// When at most one Euler angle changes, the other two rotations are constant. They are worked out
// once as before and after, so Apply only has to build the moving one.
void TweenSystem::PlanTurn(Entry& e) {
  int moving = -1;
  for (int i = 0; i < 3; ++i)
    if (e.to[i] != e.from[i]) {
      if (moving >= 0) return;  // several axes: the full Euler rotation every frame
      moving = i;
    }
  // With no axis moving any would do; y is used, and its angle stays the same throughout.
  if (moving < 0) moving = 1;
  // Euler angles apply about z, then x, then y: the rotation is Ry * Rx * Rz.
  const Quaternion ry = Quaternion::AngleAxis(e.from[1], Vector3::up());
  const Quaternion rx = Quaternion::AngleAxis(e.from[0], Vector3::right());
  const Quaternion rz = Quaternion::AngleAxis(e.from[2], Vector3::forward());
  e.turnAxis = static_cast<int8_t>(moving);
  switch (moving) {
    case 0:
      e.before = ry;
      e.after = rz;
      break;
    case 1:
      e.before = Quaternion::identity();
      e.after = rx * rz;
      break;
    default:
      e.before = ry * rx;
      e.after = Quaternion::identity();
      break;
  }
}

// Step calls this only while elapsed is short of the duration, so the duration is above zero and
// the division holds.
void TweenSystem::ApplyEased(Entry& e, GameObject& obj) {
  const double p = e.elapsed / e.duration;
  // On the way back the curve is run in reverse: a quarter into that cycle it is read at 0.75.
  const double k = Easing::Evaluate(e.args.ease(), e.backwards ? 1 - p : p);
  float v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = static_cast<float>(e.from[i] + (static_cast<double>(e.to[i]) - e.from[i]) * k);
  Apply(e, obj, v);
}

// The one place that writes tween values to the object, for eased steps and exact cycle ends
// alike.
void TweenSystem::Apply(Entry& e, GameObject& obj, const float* v) {
  Transform& t = obj.transform();
  switch (e.kind) {
    case TweenKind::Move:
      if (e.args.isLocal())
        t.SetLocalPosition({v[0], v[1], v[2]});
      else
        t.SetPosition({v[0], v[1], v[2]});
      break;
    case TweenKind::Rotate: {
      Quaternion q;
      if (e.turnAxis >= 0) {
        // A quaternion holds half the angle: a 90 degree turn uses the sine and cosine of 45
        // degrees.
        const float half = v[e.turnAxis] * (Mathf::Deg2Rad * 0.5f);
        const float s = std::sin(half);
        q = Quaternion(0, 0, 0, std::cos(half));
        (e.turnAxis == 0 ? q.x : e.turnAxis == 1 ? q.y : q.z) = s;
        // The order matters, since quaternion products do not commute: the moving axis must sit in
        // its own place within Ry * Rx * Rz.
        q = e.before * q * e.after;
      } else {
        q = Quaternion::Euler(v[0], v[1], v[2]);
      }
      if (e.args.isLocal())
        t.SetLocalRotation(q);
      else
        t.SetRotation(q);
      break;
    }
    case TweenKind::Scale:
      t.SetLocalScale({v[0], v[1], v[2]});
      break;
    case TweenKind::Color:
      e.colorTarget->SetTweenColor({v[0], v[1], v[2], v[3]});
      break;
  }
}

// Stores the target, method and argument apart from the entry, which may be erased by Compact
// before the call is sent.
void TweenSystem::QueueCompletion(const Entry& e) {
  const TweenArgs& a = e.args;
  if (a.onCompleteMethod().empty()) return;
  // A target given as none means the tweened object; one given and since destroyed receives nothing.
  Ref<GameObject> target = e.object;
  if (a.has(TweenArgs::kOnCompleteTarget) && a.completionTargetRef().handle().slot != 0)
    target = a.completionTargetRef();
  queue_.push_back(Completion{target, a.onCompleteMethod(), a.completionArg()});
}

void TweenSystem::Compact() {
  if (dead_ == 0) return;
  // std::erase_if keeps the remaining entries in order, which Find's binary search depends on.
  std::erase_if(tweens_, [](const Entry& e) { return e.dead; });
  dead_ = 0;
}

void TweenSystem::Deliver() {
  if (queue_.empty()) return;
  // Calls may ask for, stop or destroy tweens and objects; new completions only come from the next step.
  delivering_.swap(queue_);
  for (const Completion& c : delivering_) {
    // Looked up just before each call, as an earlier call in the same batch may have destroyed the
    // target.
    GameObject* target = c.target.get();
    if (target && !target->destroying()) SendMessage(target, c.method, c.arg);
  }
  delivering_.clear();
}

}  // namespace engine
