#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A ramp that turns the jet ski's jump into a stunt: the side camera ("0A"/"CameraX") comes on, the craft
/// flips forward, the tiles "Tile1" to "Tile4" let it through, and the marker "Dome" shows where it comes
/// down; once it is back above the stunt height the tiles are solid again and the side camera goes.
class jet_ski_stunt_1 : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> jetski;  ///< "JETSKI", found at start.
  bool b_coll_on = false;                  ///< In the air after the ramp.
  bool b_coll_on2 = false;                 ///< Down below the stunt height, watched until it climbs back.

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// Bound by name: the flip.
  void ROTX();
  /// Bound by name: full speed again.
  void RESUME_TIME();
  /// Bound by name: the side camera goes.
  void cam_fo0();

  static constexpr float kStuntHeight = 30;

 private:
  static void SetTilesPassable(bool passable);
  static void SetStuntCamera(bool on);
};

}  // namespace game
