/*
 * Corrects the object's heading for as long as it touches a guide body. Each correction replaces
 * the whole local rotation, so pitch and roll go to zero as well.
 */
#include "game/missions/collisionmove.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void collisionmove::Start() {
  speed = 100;
}

void collisionmove::OnCollisionStay(const engine::Collision& collision) {
  GameObject* other = collision.gameObject();
  if (!other) return;
  const float heading = transform().eulerAngles().y;
  auto face = [this](float turn) { transform().SetLocalRotation(engine::Quaternion::Euler(0, turn, 0)); };
  // A heading of 100 becomes 90 and one of 60 becomes 0; exactly 90 is left alone.
  if (other->CompareTag("move")) {
    if (heading > 90)
      face(90);
    else if (heading < 90)
      face(0);
  } else if (other->CompareTag("win")) {
    // Headings from 90 to 120 are kept; 45 becomes 90 and 130 becomes 0.
    if (heading < 90)
      face(90);
    else if (heading > 120)
      face(0);
  }
}

}  // namespace game
