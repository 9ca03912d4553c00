#include "game/vehicles/TruckDrive.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteTextMesh.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/MiniMap.h"
#include "game/common/SceneSwitches.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

void TruckDrive::Start() {
  if (atStart) TakeOver();
}

void TruckDrive::TakeOver() {
  engine::GameObject* vehicle = truck.get();
  if (!vehicle) return;
  GameManager::Instance().i = 2;
  // The pause freezes and the resume frees `cars[0]` in this control set: that has to be the truck.
  if (GameController* controller = GameController::instance) {
    if (controller->cars.empty()) controller->cars.resize(1);
    controller->cars[0] = truck;
  }
  for (const auto& group : stowed) scene::SetLocalScale(group, engine::Vector3::zero());
  for (const auto& button : switches) scene::SetActive(button, false);
  scene::SetActive(hud, true);
  if (auto* miniMap = map ? map->GetComponent<engine::MiniMap>() : nullptr) miniMap->SetTarget(vehicle);
  scene::SetKinematic(vehicle, false);
  // The truck's pedals were off the screen when it started, so it looks for them again now.
  if (auto* car = vehicle->GetComponent<engine::CarController>()) car->RefreshPedals();
  driving_ = true;
  shownSpeed_ = -1;
}

void TruckDrive::Update() {
  if (!driving_ || !truck || !speedText) return;
  auto* car = truck->GetComponent<engine::CarController>();
  auto* text = speedText->GetComponent<engine::SpriteTextMesh>();
  if (!car || !text) return;
  const int kmh = static_cast<int>(std::lround(car->speed()));
  if (kmh == shownSpeed_) return;
  shownSpeed_ = kmh;
  text->SetText(std::to_string(kmh) + " km/h");
}

}  // namespace game
