#include "game/missions/LevelComplete.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/vehicles/CarAI.h"
#include "engine/vehicles/CarController.h"
#include "game/gameplay/controlshide.h"
#include "game/missions/CannonTables.h"
#include "game/missions/shiphealth.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kStrikeBonusSeconds = 5;

controlshide* Panels() {
  GameObject* gameplay = GameObject::Find("GamePlay");
  return gameplay ? gameplay->GetComponent<controlshide>() : nullptr;
}

shiphealth* HealthOf(std::string_view shipName) {
  GameObject* ship = GameObject::Find(shipName);
  return ship ? ship->GetComponent<shiphealth>() : nullptr;
}

// Once the level is won or lost a late shell changes nothing: a shell still flying when the last target sank
// would otherwise hide the second craft's controls again, and one landing after the game-over dialog would
// win a lost level.
bool LevelDecided(const GameManager& g) {
  return g.gamewin || g.gameover || g.timeover || g.popcheck != 0;
}

}  // namespace

void LevelComplete::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* target = collision.gameObject();
  if (!target) return;
  const bool first = target->CompareTag("Projectile");
  const bool second = target->CompareTag("Projectile1");
  if (!first && !second && !target->CompareTag("water") && !target->CompareTag("road")) return;
  engine::Destroy(&gameObject());
  if (!first && !second) return;
  if (LevelDecided(GameManager::Instance())) return;
  const Vector3 point =
      collision.contactCount > 0 ? collision.GetContact(0).point : gameObject().transform().position();
  engine::Rigidbody* body = collision.rigidbody.get();
  if (first)
    StrikeFirstTarget(*target, body, point);
  else
    StrikeSecondTarget(*target, body, point);
}

void LevelComplete::StrikeFirstTarget(GameObject& target, engine::Rigidbody* body, const Vector3& point) {
  GameManager& g = GameManager::Instance();
  const ShellRule& rule = ShellRuleFor(g.i_CurrentLevel);
  if (rule.winsAtFirstStrike) {
    if (!Sink(target, body, point, rule.sinkForce1)) return;
    g.gamewin = true;
    g.timer += kStrikeBonusSeconds;
    controlshide* panels = Panels();
    if (!panels) return;
    if (g.i == 1)
      panels->shipcontrols();
    else
      panels->toopcontrol();
    panels->fire();
    return;
  }
  if (!rule.battle) return;
  // A shell fired from the cannon counts even when the player has gone back to steering before it lands.
  shiphealth* health = HealthOf("passangership1");
  if (!health) return;
  health->damagehealth();
  health->ok();
  if (health->health() > 0) return;
  g.enemy += 1;
  if (Sink(target, body, point, rule.sinkForce1)) health->ist();
}

void LevelComplete::StrikeSecondTarget(GameObject& target, engine::Rigidbody* body, const Vector3& point) {
  GameManager& g = GameManager::Instance();
  const ShellRule& rule = ShellRuleFor(g.i_CurrentLevel);
  if (!rule.battle) return;
  g.timer += kStrikeBonusSeconds;
  shiphealth* health = HealthOf("passangership2");
  shiphealth* firstShip = HealthOf("passangership1");
  if (!health || !firstShip) return;
  health->damagehealth1();
  // The second ship's fire is one of the first ship's effects.
  firstShip->ok1();
  if (health->health() > 0) return;
  g.enemy += 1;
  if (Sink(target, body, point, rule.sinkForce2)) health->second();
}

bool LevelComplete::Sink(GameObject& target, engine::Rigidbody* body, const Vector3& point, float force) {
  if (!body) return false;
  body->AddForceAtPosition(Vector3(0, force, 0), point);
  if (auto* box = target.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (!Explosion.empty())
    engine::SceneManager::InstantiateTemplate(Explosion, point, engine::Quaternion::identity());
  if (auto* ai = target.GetComponent<engine::CarAI>()) ai->SetEnabled(false);
  if (auto* car = target.GetComponent<engine::CarController>()) car->SetEnabled(false);
  return true;
}

}  // namespace game
