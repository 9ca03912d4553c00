/*
 * Changes the shadows of the light on its own object; whatever mode other than None is set goes to
 * None.
 */
#include "game/frontend/misc_toogleshadows.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace game {

void misc_toogleshadows::Toggle() {
  auto* light = gameObject().GetComponent<engine::Light>();
  if (!light) return;
  light->shadows =
      light->shadows == engine::LightShadows::None ? engine::LightShadows::Soft : engine::LightShadows::None;
}

}  // namespace game
