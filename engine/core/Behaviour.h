#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class Collider;
struct Collision;
class RenderTexture;

/// A component with an `enabled` switch and the engine's hooks. Every hook is optional.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
  ~Behaviour() override;

  /// Once, when the object is first active in the hierarchy (at scene load, or at first activation).
  virtual void Awake() {}
  /// At each activation or enabling.
  virtual void OnEnable() {}
  /// Once, before the first Update, if the behaviour is enabled and active by then.
  virtual void Start() {}
  virtual void Update() {}
  /// Every fixed step, before the physics step.
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// When the object or the behaviour is destroyed; only for behaviours that had their Awake.
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnGUI() {}
  /// Cameras' image-effect hook: write `destination` from `source`.
  virtual void OnRenderImage(RenderTexture& /*source*/, RenderTexture& /*destination*/) {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  /// Enabled, and its object active in the hierarchy of a running scene.
  bool isActiveAndEnabled() const;
  /// Marked for destruction at the end of the frame (Destroy on the behaviour itself).
  bool destroying() const { return destroying_; }

  /// Calls the registered method `method` of this behaviour after `delay` seconds of game time.
  void Invoke(std::string_view method, float delay, Value arg = {});
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  /// Runs the routine now up to its first wait; the engine resumes it from then on. Refused (with a warning)
  /// when the object is inactive.
  RoutineId StartCoroutine(Routine routine);
  /// Starts a registered method that returns a routine, by name.
  RoutineId StartCoroutine(std::string_view method);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  /// Calls a registered method of this behaviour by name. False when the type has no such method.
  bool CallMethod(std::string_view method, const Value& arg = {});

 private:
  friend class Engine;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool inHooks_ = false;  // OnEnable has run without a matching OnDisable
  bool destroying_ = false;
  uint8_t hookMask_ = 0;  // which of Update, FixedUpdate, LateUpdate, OnGUI, the contact events it overrides
  int32_t listIndex_[4] = {-1, -1, -1, -1};
  int32_t pendingIndex_ = -1;  // place in the engine's list of behaviours joining the loop next frame
  int32_t routineCount_ = 0;
};

}  // namespace engine
