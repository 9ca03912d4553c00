#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
TweenHandle Request(GameObject* obj, TweenKind kind, const TweenArgs& args) {
  TweenSystem* system = TweenSystem::Current();
  if (!obj) {
    Debug::LogWarning("a {} tween was asked for with no object; ignored", TweenKindName(kind));
    return {};
  }
  if (!system) {
    Debug::LogWarning("'{}': a {} tween was asked for but the engine runs no tweens; ignored", obj->name(),
                      TweenKindName(kind));
    return {};
  }
  return system->Add(*obj, kind, args);
}
}  // namespace

TweenHandle Tween::MoveTo(GameObject* obj, const TweenArgs& args) {
  return Request(obj, TweenKind::Move, args);
}

TweenHandle Tween::RotateTo(GameObject* obj, const TweenArgs& args) {
  return Request(obj, TweenKind::Rotate, args);
}

TweenHandle Tween::ScaleTo(GameObject* obj, const TweenArgs& args) {
  return Request(obj, TweenKind::Scale, args);
}

TweenHandle Tween::ColorTo(GameObject* obj, const TweenArgs& args) {
  return Request(obj, TweenKind::Color, args);
}

void Tween::Pause(GameObject* obj) {
  if (TweenSystem* s = TweenSystem::Current(); s && obj) s->Pause(*obj);
}

void Tween::Resume(GameObject* obj) {
  if (TweenSystem* s = TweenSystem::Current(); s && obj) s->Resume(*obj);
}

void Tween::Stop(GameObject* obj) {
  if (TweenSystem* s = TweenSystem::Current(); s && obj) s->Stop(*obj);
}

void Tween::Stop(GameObject* obj, TweenKind kind) {
  if (TweenSystem* s = TweenSystem::Current(); s && obj) s->Stop(*obj, kind);
}

int Tween::Count(GameObject* obj) {
  const TweenSystem* s = TweenSystem::Current();
  return s && obj ? s->Count(*obj) : 0;
}

TweenHandle Tween::Running(GameObject* obj, TweenKind kind) {
  const TweenSystem* s = TweenSystem::Current();
  return s && obj ? s->Running(*obj, kind) : TweenHandle{};
}

}  // namespace engine
