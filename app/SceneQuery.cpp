/*
 * Finds objects, components and controls by walking the hierarchy of the active scene first and
 * the persistent scene second. The name search and the component search share that order, and both
 * give null when no engine exists. The control checks build on them: `HasControl` maps a control's
 * name to the object or component it needs, while `Pressable` and `Shown` judge an object already
 * found.
 */
#include "app/SceneQuery.h"

#include <memory>
#include <vector>

#include "app/ControlAction.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/Toggle.h"
#include "engine/vehicles/Pedal.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/controlshift.h"
#include "game/vehicles/shipconrols.h"

namespace app {

namespace {

engine::GameObject* Search(const std::vector<std::unique_ptr<engine::GameObject>>& objects,
                           std::string_view name) {
  // Depth first: an object is tested before its children, and its whole subtree before its next
  // sibling. With roots A (holding a child X) and X, a search for X gives A's child.
  for (const auto& o : objects) {
    if (o->name() == name) return o.get();
    if (engine::GameObject* found = Search(o->children(), name)) return found;
  }
  return nullptr;
}

template <typename T>
T* FirstComponent(const std::vector<std::unique_ptr<engine::GameObject>>& objects) {
  for (const auto& o : objects)
    if (T* t = o->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}

template <typename T>
T* FirstInScene() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return nullptr;
  if (T* t = FirstComponent<T>(e->activeScene().roots())) return t;
  return FirstComponent<T>(e->persistentScene().roots());
}

}  // namespace

engine::GameObject* SceneQuery::FindIncludingInactive(std::string_view name) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return nullptr;
  if (engine::GameObject* o = Search(e->activeScene().roots(), name)) return o;
  return Search(e->persistentScene().roots(), name);
}

engine::Slider* SceneQuery::ThrottleLever() {
  auto* controls = FirstInScene<game::shipconrols>();
  if (!controls || !controls->slid) return nullptr;
  return controls->slid->GetComponent<engine::Slider>();
}

bool SceneQuery::HasButton(const engine::GameObject& obj) {
  return obj.GetComponent<engine::SpriteButton>() || obj.GetComponent<engine::Button>() ||
         obj.GetComponent<engine::Toggle>();
}

bool SceneQuery::Pressable(const engine::GameObject& obj) {
  if (!obj.activeInHierarchy()) return false;
  const auto point = engine::EventSystem::ScreenPointOf(obj);
  if (!point) return false;
  auto* events = engine::Engine::Current().GetSubsystem<engine::EventSystem>();
  if (!events) return false;
  const engine::EventSystem::Hit hit = events->Raycast(*point);
  // Climbs from what was hit, so a hit on a button's label counts for the button, but a hit on the
  // button does not count for its label.
  for (const engine::GameObject* o = hit.object; o; o = o->parentObject())
    if (o == &obj) return true;
  return false;
}

engine::GameObject* SceneQuery::ControlAt(engine::GameObject* obj) {
  for (; obj; obj = obj->parentObject())
    if (HasButton(*obj) || obj->GetComponent<engine::Pedal>()) return obj;
  return nullptr;
}

bool SceneQuery::Shown(const engine::GameObject& obj) {
  if (!obj.activeInHierarchy()) return false;
  // Starts at the object itself. A zero in x or y alone flattens it to nothing; z is ignored, and
  // a tiny non-zero scale still counts as shown.
  for (const engine::Transform* t = &obj.transform(); t; t = t->parent()) {
    const engine::Vector3 s = t->localScale();
    if (s.x == 0 || s.y == 0) return false;
  }
  return true;
}

bool SceneQuery::HasControl(std::string_view control) {
  // The fixed names are settled before the general look-up at the end, so an object in the scene
  // that is called "Pause" or "Fire" is not consulted under that name.
  if (control == "Gas" || control == "Brake" || control == "Left" || control == "Right") {
    // The first object of that name decides; a later namesake with a pedal is not tried.
    const engine::GameObject* pedal = FindIncludingInactive(control);
    return pedal && pedal->GetComponent<engine::Pedal>();
  }
  if (control == "Lever" || control == "LeverUp" || control == "LeverDown") return ThrottleLever() != nullptr;
  if (control == "Fire") {
    const engine::GameObject* fire = FindIncludingInactive("FireBtn");
    return fire && HasButton(*fire);
  }
  if (control == "Cannon") return FirstInScene<game::controlshift>() != nullptr;
  if (control == "Back") return true;
  if (control == "Pause") return FirstInScene<game::GameController>() && FindIncludingInactive("PauseBtn");
  const engine::GameObject* obj = FindIncludingInactive(control);
  return obj && HasButton(*obj);
}

}  // namespace app
