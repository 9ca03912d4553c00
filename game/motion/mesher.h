#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Prepares a hierarchy once when its object starts: every drawn object under `XXX` without a collider gets a
/// mesh collider of its mesh, and animations are taken off. The walk (depth first, parent before children)
/// stops for good at an object named "ARasdasdasdROW__".
class mesher : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> XXX;
  int count_objects = 0;  ///< Objects visited.

  void Start() override;

  static constexpr std::string_view kStopAt = "ARasdasdasdROW__";

 private:
  // False once the stop marker has been met.
  bool Visit(engine::GameObject& obj);
};

}  // namespace game
