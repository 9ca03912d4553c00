#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace game {

/// The small switches every gameplay script throws on scene objects. A missing object, list entry or
/// component leaves the switch undone; nothing is reported to the player.
namespace scene {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

/// The entry `index` of a scene-set list, or none past its end.
inline GameObject* At(const std::vector<Ref<GameObject>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void SetActive(GameObject* obj, bool active);
inline void SetActive(const Ref<GameObject>& obj, bool active) {
  SetActive(obj.get(), active);
}
void SetLocalScale(GameObject* obj, const Vector3& scale);
inline void SetLocalScale(const Ref<GameObject>& obj, const Vector3& scale) {
  SetLocalScale(obj.get(), scale);
}
/// Freezes (true) or releases (false) the object's rigid body.
void SetKinematic(GameObject* obj, bool kinematic);
inline void SetKinematic(const Ref<GameObject>& obj, bool kinematic) {
  SetKinematic(obj.get(), kinematic);
}
/// Enables or disables every renderer of the object (mesh, text, sprite).
void SetRendererEnabled(GameObject* obj, bool enabled);
void SetRendererEnabled(std::string_view objectName, bool enabled);
/// The sprite toolkit's button of the object.
void SetButtonEnabled(std::string_view objectName, bool enabled);
/// The countdown and the pause button of the HUD: the renderers of "TimerText", "TimerBg", "PauseBtn" and of
/// the clock "Clock" (with what they are drawn from beneath them) and the button of "PauseBtn".
void SetTimerAndPauseShown(bool shown);
/// Sets the alpha of the object's interface image, keeping its colour.
void SetImageAlpha(GameObject* obj, float alpha);

/// How far one step of a fade moves its alpha.
inline constexpr float kFadeStep = 0.1f;
/// One step of a fade to black (`step` > 0, until the alpha reaches 1) or back from it (`step` < 0, until it
/// reaches 0): the alpha moves by `step` and the fade image shows it. True while the fade has further to go.
bool FadeStep(float& alpha, float step, GameObject* fadeImage);
/// One step of the fade back from black (`fadeInAlpha` down by kFadeStep). At its end the first one since
/// launch (`GameManager.FadeProcess` still clear) marks it and puts both fade values back to 0 and 1, and the
/// fade image goes. True while the fade has further to go.
bool FadeBackStep(float& fadeOutAlpha, float& fadeInAlpha, GameObject* fadeImage);
/// The fade to black, awaited by the routine that owns it: the fade image comes up and its alpha climbs one
/// FadeStep every 0.15 s of game time until it is opaque; then the screen stays black for a second.
engine::Routine FadeToBlack(float& alpha, Ref<GameObject> fadeImage);
/// The fade back, awaited the same way: one FadeBackStep every 0.1 s of game time until the image is clear
/// and gone.
engine::Routine FadeBack(float& fadeOutAlpha, float& fadeInAlpha, Ref<GameObject> fadeImage);
/// The follow camera of the object.
void SetFollowCameraEnabled(GameObject* obj, bool enabled);
/// The canvas component of the object of that name.
void SetCanvasEnabled(std::string_view objectName, bool enabled);
/// Enables or disables a behaviour of the object found by its registered type name (for behaviours of other
/// subsystems that this one only switches).
void SetBehaviourEnabled(GameObject* obj, std::string_view typeName, bool enabled);

/// The control groups of a control set (`GameManager.i`): 1 the ship, 2 the cannon, others none.
std::span<const int> ControlGroups(int controlSet);
/// The same without the sixth group, as the level-over dialog hides them.
std::span<const int> ControlGroupsKeepingTheSixth(int controlSet);
/// Sets the local scale of the listed groups.
void ScaleGroups(const std::vector<Ref<GameObject>>& controls, std::span<const int> groups,
                 const Vector3& scale);

/// What the gameplay HUD shows during play, as the gameplay controller holds it.
struct Hud {
  GameObject* livebar = nullptr;  ///< the health bar
  GameObject* cambtn = nullptr;
  GameObject* truck = nullptr;
  GameObject* bar = nullptr;
  GameObject* ta = nullptr;   ///< hidden by scale
  GameObject* map = nullptr;  ///< the mini-map
  const std::vector<Ref<GameObject>>* controls = nullptr;
};
/// What HideHud took off the screen, so that ShowHud puts back that and no more.
struct HudShown {
  bool livebar = false, cambtn = false, truck = false, bar = false, map = false;
  Vector3 taScale;
  uint32_t groupsShown = 0;  ///< bit k: control group k was on screen (scale not zero)
};
/// Takes everything the HUD shows off the screen once a result is decided or a dialog comes in: the health
/// bar, the camera and truck buttons, the bar, `ta`, the mini-map, the listed control groups (scale zero),
/// and the countdown with its clock and the pause button.
HudShown HideHud(const Hud& hud, std::span<const int> groups);
/// Puts back what HideHud took away; those of the listed control groups that were on screen at scale one (a
/// group the control set had already scaled away stays away).
void ShowHud(const Hud& hud, const HudShown& shown, std::span<const int> groups);

}  // namespace scene
}  // namespace game
