/*
 * Lets a behaviour switch itself on and off, schedule delayed calls, start routines and call its
 * registered methods by name. The pending calls and routines live in the running Engine, so most
 * methods forward there with the behaviour as the key. Those calls throw when no engine is
 * running; only the destructor tolerates its absence.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Debug.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

Behaviour::~Behaviour() {
  if (Engine* e = Engine::CurrentOrNull()) e->OnBehaviourDetached(*this);
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  GameObject* obj = owner();
  if (!obj || !obj->activeInHierarchy()) return;
  // inHooks_ changes before the hook is called, so an OnEnable that disables its own behaviour
  // still gets the matching OnDisable. While the object is inactive only enabled_ changes.
  if (value && !inHooks_) {
    inHooks_ = true;
    Engine::Current().OnBehaviourEnabled(*this);
    OnEnable();
  } else if (!value && inHooks_) {
    inHooks_ = false;
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject().activeInHierarchy();
}

void Behaviour::Invoke(std::string_view method, float delay, Value arg) {
  Engine::Current().ScheduleInvoke(*this, method, delay, 0, std::move(arg));
}

// A rate of zero or less is passed on as 0, which makes it a single call after the delay.
void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
  Engine::Current().ScheduleInvoke(*this, method, delay, rate > 0 ? rate : 0, {});
}

void Behaviour::CancelInvoke() {
  Engine::Current().CancelInvokes(*this, {}, true);
}
void Behaviour::CancelInvoke(std::string_view method) {
  Engine::Current().CancelInvokes(*this, method, false);
}
bool Behaviour::IsInvoking() const {
  return Engine::Current().HasInvokes(*this, {}, true);
}
bool Behaviour::IsInvoking(std::string_view method) const {
  return Engine::Current().HasInvokes(*this, method, false);
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    Debug::LogWarning("'{}': a routine cannot start while the object is inactive", gameObject().name());
    return 0;
  }
  return Engine::Current().StartRoutine(*this, std::move(routine));
}

RoutineId Behaviour::StartCoroutine(std::string_view method) {
  // The method starts the routine itself (see the registry); its id is not known here, StopAllCoroutines ends
  // it.
  if (!CallMethod(method)) Debug::LogWarning("'{}': no routine named '{}'", gameObject().name(), method);
  return 0;
}

void Behaviour::StopCoroutine(RoutineId id) {
  Engine::Current().StopRoutine(*this, id);
}
void Behaviour::StopAllCoroutines() {
  Engine::Current().StopRoutines(*this);
}

// A behaviour whose type was never registered has no TypeInfo and gives false, like an unknown
// name.
bool Behaviour::CallMethod(std::string_view method, const Value& arg) {
  const TypeInfo* t = typeInfo();
  const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
  if (!m) return false;
  m->call(*this, arg);
  return true;
}

}  // namespace engine
