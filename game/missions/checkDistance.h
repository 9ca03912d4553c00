#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace game {

/// On a parking point: measures how far the player's vehicle is from it and how it is turned against it,
/// fills the parking bar while it stands close and turned right, and once the bar is full freezes the
/// vehicle, hides the driving HUD and ends the level or moves the mission on to its next parking point.
class checkDistance : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;   ///< the player's vehicle; has a rigid body
  engine::Ref<engine::GameObject> bar;      ///< the parking bar, shown while the vehicle is in range
  engine::Ref<engine::GameObject> filling;  ///< the bar's fill: a clipped sprite whose width shows progress
  engine::Ref<engine::GameObject> map;
  engine::Ref<engine::GameObject> cambtn;
  engine::Ref<engine::GameObject> refers;               ///< a HUD object hidden while parked
  std::vector<engine::Ref<engine::GameObject>> camers;  ///< entry 0: the camera moved in level 2
  std::vector<engine::Ref<engine::GameObject>> anim;    ///< entry 0: the cut-scene object shown when parked
  std::vector<engine::Ref<engine::GameObject>> points;  ///< 0 this point, 1 and 2 the next, 3 the one removed
  std::vector<engine::Ref<engine::GameObject>> controls;     ///< entries 0 to 3: the driving controls
  std::vector<std::shared_ptr<engine::Material>> parkingmt;  ///< read by nothing
  std::vector<std::shared_ptr<engine::Material>> arrowmt;    ///< read by nothing
  float xDist = 0;                                           ///< read by nothing
  float X_euler = 0;                                         ///< read by nothing

  float speed = 0;
  float increse = 0;
  float increse2 = 0;
  float zDist = 0;
  float y_euler = 0;
  bool check1 = false;
  bool check = false, check2 = false, check3 = false;

  /// When the point starts: the fill rate and the latches.
  void Start() override;
  /// Every frame: the parking check.
  void Update() override;

  /// Parked: hides the HUD, then the level's ending.
  void hide();
  /// Delayed from `hide`: the next stage of levels 6 to 10.
  void unhide();
  /// Delayed from `hide` and the cut-scene steps: the result dialog.
  void wait();
  // Bound to animation events of the cut-scene objects.
  void wait1();
  void wait2();
  void complete();
  void free();
  void free1();
  void free2();
  void showChart();

 private:
  /// Sets the fill's clip width; false when the fill has no clipped sprite.
  bool SetFill(float width);
  float FillWidth() const;
  void DeclareWon();
};

}  // namespace game
