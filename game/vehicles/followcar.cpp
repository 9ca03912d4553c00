/*
 * Hands the truck's current position to the car's agent every frame, so the route keeps up with a
 * moving target.
 */
#include "game/vehicles/followcar.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/NavAgent.h"

namespace game {

void followcar::Update() {
  auto* agent = car ? car->GetComponent<engine::NavAgent>() : nullptr;
  if (agent && truck) agent->SetDestination(truck->transform().position());
}

}  // namespace game
