/*
 * Waits a full second before each flip of the light, and skips the flip when no light is there.
 */
#include "game/missions/MineBomb.h"

#include "engine/render/Light.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

engine::Routine MineBomb::blink() {
  for (;;) {
    co_await engine::WaitForSeconds(1);
    if (engine::Light* light = _light.get()) light->SetEnabled(!light->enabled());
  }
}

}  // namespace game
