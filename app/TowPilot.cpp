#include "app/TowPilot.h"

#include <string>

#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/missions/ArrivalCutScene.h"
#include "game/missions/checkDistance.h"
#include "game/state/GameManager.h"

namespace app {

namespace {
constexpr int kShipControls = 1;
constexpr int kTruckControls = 2;
}  // namespace

bool TowPilot::Find(int level) {
  landing_ = {};
  for (size_t k = 0; k < bays_.size(); ++k) {
    engine::GameObject* bay =
        SceneQuery::FindIncludingInactive("ParkingPoint" + std::to_string(level) + std::to_string(k + 1));
    bays_[k] = bay && bay->GetComponent<game::checkDistance>() ? bay : nullptr;
  }
  // The landing goes out of sight with the level's root once the truck has taken over.
  if (engine::GameObject* landing = SceneQuery::FindIncludingInactive("Landing"))
    landing_ = landing->GetComponent<game::ArrivalCutScene>();
  if (!landing_) bays_[0] = nullptr;
  return active();
}

bool TowPilot::Engaged() const {
  if (!active()) return false;
  const game::ArrivalCutScene* landing = landing_.get();
  return game::GameManager::Instance().i != kShipControls || (landing && landing->arrived());
}

TowPilot::Command TowPilot::Next(const engine::GameObject& truck) {
  Command c;
  const game::GameManager& g = game::GameManager::Instance();
  if (g.i == kShipControls) return c;  // the cut-away
  // The first bay still open is the stage in play.
  const game::checkDistance* check = nullptr;
  size_t stage = 0;
  for (; stage < bays_.size(); ++stage)
    if (engine::GameObject* bay = bays_[stage].get(); bay && bay->activeInHierarchy()) {
      check = bay->GetComponent<game::checkDistance>();
      break;
    }
  // Parked on the truck's bay: drop the hook behind it.
  c.hook = g.i == kTruckControls && stage > 0;
  if (!check || !check->player) return c;
  const auto* body = truck.GetComponent<engine::Rigidbody>();
  if (body && body->isKinematic()) return c;         // held on a bay or by the hook
  if (stage > 0 && g.i == kTruckControls) return c;  // the hook before the tow
  // Stop where the vehicle the bay waits for stands on it: for the towed trailer, where the truck is that
  // much further on.
  engine::Vector3 point = check->gameObject().transform().position();
  if (check->player.get() != &truck)
    point += truck.transform().position() - check->player->transform().position();
  c.drive = park_.Toward(truck, point);
  c.idle = false;
  return c;
}

}  // namespace app
