#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Value.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenArgs.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class ColorTarget;
class Component;
class GameObject;

/// Runs the engine's tweens at the tween step of each frame and delivers their completion calls.
///
/// Scripts reach it through `Tween`; the runtime installs one per engine.
class TweenSystem : public Subsystem {
 public:
  TweenSystem();
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// The system of the running engine; none when no engine with tweens exists.
  static TweenSystem* Current();

  /// Queues a tween of `obj`; it takes its first step in the next frame's tween step.
  TweenHandle Add(GameObject& obj, TweenKind kind, const TweenArgs& args);
  /// Act on the tweens `obj` has now, waiting or running; both are idempotent.
  void Pause(const GameObject& obj);
  void Resume(const GameObject& obj);
  /// Ends the object's tweens (all, or those of one kind) where they are, with no completion call.
  void Stop(const GameObject& obj);
  void Stop(const GameObject& obj, TweenKind kind);
  /// The object's tweens, counting those still waiting for their delay.
  int Count(const GameObject& obj) const;
  /// The started tween of that kind on `obj`, or a handle that reads as gone.
  TweenHandle Running(const GameObject& obj, TweenKind kind) const;
  /// Every tween of the engine.
  size_t size() const { return live_; }

  /// What TweenHandle works through.
  bool Alive(uint64_t id) const;
  bool Started(uint64_t id) const;
  double Duration(uint64_t id) const;
  void SetDuration(uint64_t id, float seconds);
  void Stop(uint64_t id);

  /// Step 7 of the frame: advances the tweens asked for before this frame, then delivers completion calls.
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

 private:
  struct Entry {
    uint64_t id = 0;
    Ref<GameObject> object;
    int64_t requestFrame = 0;
    TweenKind kind = TweenKind::Move;
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool backwards = false;  // the return half of a ping-pong
    double delayLeft = 0;
    double elapsed = 0;
    double duration = 0;
    double durationOverride = -1;  // set through a handle before the start
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    // A rotation that turns about one Euler axis only is written as before * turn * after, the fixed axes'
    // turns worked out once at the start.
    int8_t turnAxis = -1;
    Quaternion before = Quaternion::identity();
    Quaternion after = Quaternion::identity();
    Ref<Component> colorComponent;
    ColorTarget* colorTarget = nullptr;
    TweenArgs args;
  };
  struct Completion {
    Ref<GameObject> target;
    std::string method;
    Value arg;
  };

  static uint64_t Key(Handle object);
  static uint64_t Key(const GameObject& obj);
  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;
  void Step(Entry& e, GameObject& obj, double dt);
  bool Begin(Entry& e, GameObject& obj);
  void Apply(Entry& e, GameObject& obj, const float* v);
  void ApplyEased(Entry& e, GameObject& obj);
  static void PlanTurn(Entry& e);
  void QueueCompletion(const Entry& e);
  void Kill(Entry& e);
  void Compact();
  void Deliver();

  std::vector<Entry> tweens_;                                     // in request order, so ids ascend
  std::unordered_map<uint64_t, std::vector<uint64_t>> byObject_;  // object key -> ids of its live tweens
  std::vector<Completion> queue_;
  std::vector<Completion> delivering_;
  size_t live_ = 0;
  size_t dead_ = 0;
  bool stepping_ = false;

  static inline TweenSystem* current_ = nullptr;
  static inline uint64_t nextId_ = 1;  // never reused, so a handle from an earlier engine reads as gone
};

}  // namespace engine
