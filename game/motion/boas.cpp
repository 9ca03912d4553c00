/*
 * Polls the car's speed every frame and switches `part` when its active state differs from the
 * wanted one.
 */
#include "game/motion/boas.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/CarController.h"

namespace game {

void boas::Update() {
  if (!part || !car) return;
  const auto* controller = car->GetComponent<engine::CarController>();
  if (!controller) return;
  const bool moving = controller->speed() >= kShownFrom;
  if (part->activeSelf() != moving) part->SetActive(moving);
}

}  // namespace game
