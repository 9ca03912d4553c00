/*
 * Flips switches on scene objects, doing nothing where the object or component is missing, and
 * builds the fades and the hiding of the HUD from them. The fade routines repeat a single step
 * until it reports the end, working on alphas that belong to the caller. HideHud deactivates
 * pieces or scales them to zero and returns a record of them; ShowHud needs that record and the
 * same group list to undo it.
 */
#include "game/common/SceneSwitches.h"

#include <array>

#include "engine/core/Registry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteButton.h"
#include "engine/vehicles/FollowCamera.h"
#include "game/state/GameManager.h"

namespace game::scene {

void SetActive(GameObject* obj, bool active) {
  if (obj) obj->SetActive(active);
}

void SetLocalScale(GameObject* obj, const Vector3& scale) {
  if (obj) obj->transform().SetLocalScale(scale);
}

void SetKinematic(GameObject* obj, bool kinematic) {
  if (auto* body = obj ? obj->GetComponent<engine::Rigidbody>() : nullptr) body->SetIsKinematic(kinematic);
}

void SetRendererEnabled(GameObject* obj, bool enabled) {
  if (!obj) return;
  for (auto* r : obj->GetComponents<engine::Renderer>()) r->SetEnabled(enabled);
}

void SetRendererEnabled(std::string_view objectName, bool enabled) {
  SetRendererEnabled(GameObject::Find(objectName), enabled);
}

namespace {
// The object's renderers and those of everything beneath it (a HUD piece drawn from several pictures).
void SetRenderersBeneathEnabled(std::string_view objectName, bool enabled) {
  if (GameObject* obj = GameObject::Find(objectName))
    for (auto* r : obj->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(enabled);
}
}  // namespace

void SetButtonEnabled(std::string_view objectName, bool enabled) {
  GameObject* obj = GameObject::Find(objectName);
  if (auto* button = obj ? obj->GetComponent<engine::SpriteButton>() : nullptr) button->SetEnabled(enabled);
}

void SetTimerAndPauseShown(bool shown) {
  for (std::string_view name : {"TimerText", "TimerBg", "Clock", "PauseBtn"})
    SetRenderersBeneathEnabled(name, shown);
  SetButtonEnabled("PauseBtn", shown);
}

void SetImageAlpha(GameObject* obj, float alpha) {
  if (auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr) image->color.a = alpha;
}

bool FadeStep(float& alpha, float step, GameObject* fadeImage) {
  // The alpha is not clamped, so the last step may overshoot: 0.95 with a step of 0.1 ends at 1.05
  // and returns false.
  alpha += step;
  SetImageAlpha(fadeImage, alpha);
  return step > 0 ? alpha < 1 : alpha > 0;
}

bool FadeBackStep(float& fadeOutAlpha, float& fadeInAlpha, GameObject* fadeImage) {
  if (FadeStep(fadeInAlpha, -kFadeStep, fadeImage)) return true;
  GameManager& g = GameManager::Instance();
  // Only the first completed fade resets the alphas; later ones leave fadeInAlpha at or below 0
  // until its owner sets it again.
  if (!g.FadeProcess) {
    g.FadeProcess = true;
    fadeOutAlpha = 0;
    fadeInAlpha = 1;
  }
  SetActive(fadeImage, false);
  return false;
}

// The float behind `alpha` must outlive the routine, which keeps a reference to it across the
// waits; the image is fetched anew from its Ref after each wait. One step runs even if the alpha
// starts at 1.
engine::Routine FadeToBlack(float& alpha, Ref<GameObject> fadeImage) {
  do {
    SetActive(fadeImage, true);
    co_await engine::WaitForSeconds(0.15f);
  } while (FadeStep(alpha, kFadeStep, fadeImage.get()));
  co_await engine::WaitForSeconds(1);
}

engine::Routine FadeBack(float& fadeOutAlpha, float& fadeInAlpha, Ref<GameObject> fadeImage) {
  do {
    co_await engine::WaitForSeconds(0.1f);
  } while (FadeBackStep(fadeOutAlpha, fadeInAlpha, fadeImage.get()));
}

void SetFollowCameraEnabled(GameObject* obj, bool enabled) {
  if (auto* follow = obj ? obj->GetComponent<engine::FollowCamera>() : nullptr) follow->SetEnabled(enabled);
}

void SetCanvasEnabled(std::string_view objectName, bool enabled) {
  GameObject* obj = GameObject::Find(objectName);
  if (auto* canvas = obj ? obj->GetComponent<engine::Canvas>() : nullptr) canvas->SetEnabled(enabled);
}

void SetBehaviourEnabled(GameObject* obj, std::string_view typeName, bool enabled) {
  if (!obj) return;
  // Each component's own type is compared first, then its bases, so a base name also finds a
  // derived behaviour. The first match ends the search, leaving further components of that type as
  // they are.
  for (const auto& c : obj->components())
    for (const engine::TypeInfo* t = c->typeInfo(); t; t = t->base)
      if (t->name == typeName) {
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get())) b->SetEnabled(enabled);
        return;
      }
}

namespace {
// Zero-based places in the controls list. Both arrays must end with 5, the sixth group, because
// ControlGroupsKeepingTheSixth drops the last entry.
constexpr std::array<int, 5> kShipGroups = {0, 1, 2, 3, 5};
constexpr std::array<int, 4> kCannonGroups = {0, 1, 4, 5};
}  // namespace

std::span<const int> ControlGroups(int controlSet) {
  if (controlSet == 1) return kShipGroups;
  if (controlSet == 2) return kCannonGroups;
  return {};
}

std::span<const int> ControlGroupsKeepingTheSixth(int controlSet) {
  const std::span<const int> all = ControlGroups(controlSet);
  // Set 1 becomes 0, 1, 2, 3 and set 2 becomes 0, 1, 4. The empty case is split off because size()
  // - 1 would wrap round to a huge count.
  return all.empty() ? all : all.first(all.size() - 1);
}

void ScaleGroups(const std::vector<Ref<GameObject>>& controls, std::span<const int> groups,
                 const Vector3& scale) {
  for (int g : groups) SetLocalScale(At(controls, static_cast<size_t>(g)), scale);
}

namespace {
// Makes the object inactive and says whether it was active.
bool TakeAway(GameObject* obj) {
  if (!obj) return false;
  const bool was = obj->activeSelf();
  obj->SetActive(false);
  return was;
}
}  // namespace

// Call it once per ShowHud: a second call would find the pieces already hidden and record nothing
// to bring back.
HudShown HideHud(const Hud& hud, std::span<const int> groups) {
  HudShown shown;
  shown.livebar = TakeAway(hud.livebar);
  shown.cambtn = TakeAway(hud.cambtn);
  shown.truck = TakeAway(hud.truck);
  shown.bar = TakeAway(hud.bar);
  shown.map = TakeAway(hud.map);
  if (hud.ta) {
    shown.taScale = hud.ta->transform().localScale();
    hud.ta->transform().SetLocalScale(Vector3::zero());
  }
  if (hud.controls) {
    // Must run before ScaleGroups zeroes the scales. Each visible group sets the bit of its index:
    // groups 0, 1 and 5 give 1 + 2 + 32 = 35.
    for (int g : groups)
      if (GameObject* group = At(*hud.controls, static_cast<size_t>(g));
          group && group->transform().localScale() != Vector3::zero())
        shown.groupsShown |= 1u << g;
    ScaleGroups(*hud.controls, groups, Vector3::zero());
  }
  SetTimerAndPauseShown(false);
  return shown;
}

void ShowHud(const Hud& hud, const HudShown& shown, std::span<const int> groups) {
  if (shown.livebar) SetActive(hud.livebar, true);
  if (shown.cambtn) SetActive(hud.cambtn, true);
  if (shown.truck) SetActive(hud.truck, true);
  if (shown.bar) SetActive(hud.bar, true);
  if (shown.map) SetActive(hud.map, true);
  SetLocalScale(hud.ta, shown.taScale);
  if (hud.controls)
    for (int g : groups)
      if (shown.groupsShown & (1u << g))
        SetLocalScale(At(*hud.controls, static_cast<size_t>(g)), Vector3::one());
  // The record has no flag for these, so they come back whatever their state was before HideHud.
  SetTimerAndPauseShown(true);
}

}  // namespace game::scene
