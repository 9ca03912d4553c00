#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

/// The cannon shell. Its first strike on a target craft ("Projectile", "Projectile1") wins the level or
/// damages one of the two target ships, by level; a strike on "water" or "road" only ends the shell.
/// Anything else it bounces off and can strike again.
class LevelComplete : public engine::Behaviour {
 public:
  std::string Explosion;  ///< template spawned where a sunk target was struck

  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // Throws the target up with `force` at the impact point, takes its collider away so later shells pass it,
  // sets off the explosion and stops its driving. False, with nothing done, for a target without a body.
  bool Sink(engine::GameObject& target, engine::Rigidbody* body, const engine::Vector3& point, float force);
  void StrikeFirstTarget(engine::GameObject& target, engine::Rigidbody* body, const engine::Vector3& point);
  void StrikeSecondTarget(engine::GameObject& target, engine::Rigidbody* body, const engine::Vector3& point);
};

}  // namespace game
