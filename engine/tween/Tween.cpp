/*
 * Passes the static calls that scripts make on to the current TweenSystem and keeps no state of
 * its own. The four calls that start a tween go through one helper, which checks the object, the
 * system and the keys before the system adds anything; a failed check logs a message and gives
 * back an empty handle. The remaining calls quietly do nothing, or return 0 or an empty handle,
 * when there is no object or no system.
 */
#include "engine/tween/Tween.h"

#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
// Pairs a key's bit with the text that names it in an error message.
struct KeyName {
  TweenArgs::Key key;
  const char* name;
};
constexpr KeyName kColourKeys[] = {{TweenArgs::kColor, "color"},
                                   {TweenArgs::kR, "r"},
                                   {TweenArgs::kG, "g"},
                                   {TweenArgs::kB, "b"},
                                   {TweenArgs::kA, "a"}};
// `amount` is in neither list, because it suits both kinds: a vector for coordinates, a number for
// alpha.
constexpr KeyName kPlaceKeys[] = {{TweenArgs::kX, "x"},
                                  {TweenArgs::kY, "y"},
                                  {TweenArgs::kZ, "z"},
                                  {TweenArgs::kPosition, "position"},
                                  {TweenArgs::kRotation, "rotation"},
                                  {TweenArgs::kScale, "scale"}};

// Colour channels and coordinates share the target slots, so a key of the other kind would drive the wrong
// thing (`r` would move x): such a request is refused, naming the keys.
bool KeysFit(const GameObject& obj, TweenKind kind, const TweenArgs& args) {
  // Gathers every misfit before refusing, so a colour tween given x and y reports 'x', 'y' in one
  // message.
  std::string wrong;
  // The list searched is the opposite kind's: place keys for a colour tween, colour keys for the
  // rest.
  for (const KeyName& k : kind == TweenKind::Color ? std::span<const KeyName>(kPlaceKeys)
                                                   : std::span<const KeyName>(kColourKeys))
    if (args.has(k.key)) wrong += std::string(wrong.empty() ? "" : ", ") + "'" + k.name + "'";
  if (wrong.empty()) return true;
  Debug::LogError("'{}': a {} tween cannot take {}; refused", obj.name(), TweenKindName(kind), wrong);
  return false;
}

TweenHandle Request(GameObject* obj, TweenKind kind, const TweenArgs& args) {
  TweenSystem* system = TweenSystem::Current();
  // Tested before the system, since the next warning reads the object's name.
  if (!obj) {
    Debug::LogWarning("a {} tween was asked for with no object; ignored", TweenKindName(kind));
    return {};
  }
  if (!system) {
    Debug::LogWarning("'{}': a {} tween was asked for but the engine runs no tweens; ignored", obj->name(),
                      TweenKindName(kind));
    return {};
  }
  // One misfit key refuses the whole request, even when its other keys would fit.
  if (!KeysFit(*obj, kind, args)) return {};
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
