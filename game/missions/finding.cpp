/*
 * Hands the target's current position to the object's own navigation agent every frame, so the
 * chase follows a moving target.
 */
#include "game/missions/finding.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/NavAgent.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void finding::Start() {
  agent = gameObject().GetComponent<engine::NavAgent>();
}

void finding::Update() {
  if (agent && target) agent->SetDestination(target->transform().position());
}

}  // namespace game
