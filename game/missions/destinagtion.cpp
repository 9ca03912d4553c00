/*
 * Gives the car's agent the player's current position every frame, so its goal keeps up with a
 * moving player.
 */
#include "game/missions/destinagtion.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/NavAgent.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void destinagtion::Update() {
  auto* agent = car ? car->GetComponent<engine::NavAgent>() : nullptr;
  if (agent && player) agent->SetDestination(player->transform().position());
}

}  // namespace game
