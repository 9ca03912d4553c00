/*
 * Button handlers only set flags, and Update acts on them every frame until the matching release
 * clears them. Moving shifts the cart found by name, while turning rotates the object this script
 * sits on and spins the two wheels. DialogTimer runs apart from the flags.
 */
#include "game/vehicles/CapsuleManController1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// Not scaled by frame time: at 60 frames a second it makes 48 degrees a second.
constexpr float kTurnPerFrame = 0.8f;  // degrees each frame a turn button is held

void SpinWheels(float degrees) {
  for (const char* name : {"Plane033", "Plane034"})
    if (GameObject* wheel = GameObject::Find(name)) wheel->transform().Rotate(Vector3(degrees, 0, 0));
}

}  // namespace

void CapsuleManController1::Update() {
  const float dt = engine::Time::deltaTime;
  // The three checks are independent, so held buttons combine. Moving uses speed1 = 2 before a
  // turn sets it to 0.8, so turning doesn't slow the cart.
  if (move1) {
    speed1 = 2;
    speed = 10;
    if (GameObject* cart = GameObject::Find("ice cram cycle"))
      cart->transform().Translate(Vector3(0, 0, speed1 * dt));
  }
  if (right1) {
    speed1 = 0.8f;
    speed = 150;
    if (GameObject* cart = GameObject::Find("ice cram cycle"))
      if (auto* clip = cart->GetComponent<engine::Animation>()) clip->Play("Ice cream Cycle");
    transform().Rotate(Vector3(0, kTurnPerFrame, 0));
    // At 150 degrees a second, a 0.02 s frame spins the wheels 3 degrees.
    SpinWheels(speed * dt);
  }
  if (left1) {
    speed1 = 0.8f;
    speed = 150;
    transform().Rotate(Vector3(0, -kTurnPerFrame, 0));
    SpinWheels(speed * dt);
  }
}

void CapsuleManController1::movedown() {
  move1 = true;
}
void CapsuleManController1::moveup() {
  move1 = false;
}
void CapsuleManController1::leftdown() {
  left1 = true;
}
void CapsuleManController1::leftup() {
  left1 = false;
}
void CapsuleManController1::rightdown() {
  right1 = true;
}
void CapsuleManController1::rightup() {
  right1 = false;
}
void CapsuleManController1::stop() {
  stop1 = true;
}

engine::Routine CapsuleManController1::DialogTimer() {
  co_await engine::WaitForSeconds(5);
  if (GameObject* farmer = GameObject::Find("Farmer Animation"))
    if (auto* clip = farmer->GetComponent<engine::Animation>()) clip->Play("Take 001");
  // Nothing follows this wait; it keeps the routine running until 13 seconds after its start.
  co_await engine::WaitForSeconds(8);
}

}  // namespace game
