#include "game/missions/force.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

/// The headings a push volume acts on: along or across the road, within ten degrees, bounds included. A
/// heading read back from the transform carries float noise, so the bounds get a hundredth of a degree.
constexpr float kSlack = 0.01f;

bool Within(float heading, float from, float to) {
  return heading >= from - kSlack && heading <= to + kSlack;
}

bool PushedAt(float heading) {
  return Within(heading, 350, 360) || Within(heading, 0, 0) || Within(heading, 80, 100) ||
         Within(heading, 170, 190) || Within(heading, 260, 280);
}

}  // namespace

void force::Start() {
  speed = 100;
}

void force::OnCollisionEnter(const engine::Collision& collision) {
  GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag("force")) return;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    body->AddForce(transform().right() * 40000);
}

void force::OnTriggerEnter(engine::Collider& other) {
  GameObject& volume = other.gameObject();
  if (volume.CompareTag("force")) {
    if (!PushedAt(transform().eulerAngles().y)) return;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
      body->AddForce(transform().forward() * 800000);
  } else if (volume.CompareTag("slow")) {
    engine::Time::timeScale = 0.1f;
    Invoke("wait", 0.35f);
  }
}

void force::wait() {
  engine::Time::timeScale = 1;
  // After the slow-motion push of level 1 the vehicle is set upright, keeping the heading it had.
  if (GameManager::Instance().i_CurrentLevel == 1)
    transform().SetLocalRotation(engine::Quaternion::Euler(0, transform().localEulerAngles().y, 0));
}

}  // namespace game
