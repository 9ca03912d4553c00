#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

class GameObject;

/// The mini-map: follows a target (the player's craft) and keeps every marker's place relative to it each
/// frame, ready for drawing. The renderer draws it on its object's plane (the object's x right, y up, in the
/// units of the camera that draws its layer): the target's icon at the centre, turned to its heading, and
/// every visible marker at its place; one that lies beyond is left off, or held at the edge if it asks to be.
class MiniMap : public Behaviour {
 public:
  Ref<GameObject> target;         ///< What the map is centred on; with none the markers keep their places.
  float zoom = 1;                 ///< Map units per metre.
  bool rotateWithTarget = false;  ///< Ahead of the target is up on the map; otherwise world +z is.
  float size = 4;                 ///< Side of the square the map covers, map units.
  float iconSize = 0.5f;          ///< Side of an icon, map units.
  std::string targetIcon;         ///< Picture of the target's icon; none draws no target.

  MiniMap() = default;
  MiniMap(const MiniMap& other) = default;
  ~MiniMap() override;
  void OnEnable() override;
  void OnDisable() override;

  /// After every Update, so the target and the markers have moved for this frame.
  void LateUpdate() override;
  /// Points the map at another object.
  void SetTarget(GameObject* value) { target = value; }

  /// Every enabled map on an active object, in no particular order.
  static const std::vector<MiniMap*>& All();

 private:
  void Leave();
  // Run-time state: a copy starts it afresh.
  struct Live {
    int listIndex = -1;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
