#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// On the player's craft: keeps the lives bar, takes a life for each crash into an obstacle ("Hadler") or
/// the terrain ("terrain") with a 4 s grace after every hit, and ends the level when the lives are gone, when
/// the craft rams a target craft ("Projectile", "Projectile1"), when its own object is the "Head" and
/// touches anything, or when it falls onto a road ("road").
class gameover : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> controls;  ///< entries 0 to 3: hidden at the end
  engine::Ref<engine::GameObject> timer;                  ///< the countdown's ticking sound
  engine::Ref<engine::GameObject> cambtn;
  engine::Ref<engine::GameObject> refres;     ///< hidden after a fall onto the road
  engine::Ref<engine::GameObject> cam1;       ///< carries the follow camera
  engine::Ref<engine::GameObject> particels;  ///< the contact effect
  std::vector<engine::Ref<engine::GameObject>>
      lives;  ///< 0: the lives bar (a clipped sprite); 1: a second display

  /// Every frame: schedules the end once when the lives are gone.
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// A fall onto the road.
  void OnTriggerEnter(engine::Collider& other) override;

  /// Bound by name: 4 s after a hit, the life goes.
  void enterwait();
  /// Bound by name: the end, 0.75 s after the lives ran out or 3 s after a fall onto the road.
  void wait();
  /// Bound to a scene event: opens the game-over dialog.
  void fire();

 private:
  void Hit();
  void ShrinkBar(float by);
};

}  // namespace game
