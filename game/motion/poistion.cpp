/*
 * Copies one rotation component every frame; without a player the last value stays.
 */
#include "game/motion/poistion.h"

#include "engine/core/GameObject.h"

namespace game {

void poistion::Update() {
  if (player) xeuler = player->transform().rotation().x;
}

}  // namespace game
