#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

/// An icon on the mini-map for its object. The map works out where the icon sits every frame; the icon may
/// be hidden and shown again without leaving the map.
class MiniMapMarker : public Behaviour {
 public:
  std::string icon;  ///< Name of the icon picture.
  Color color{1, 1, 1, 1};
  bool keepOnEdge =
      false;  ///< Beyond the map's edge, drawn at the edge towards it (a goal) rather than left off.

  MiniMapMarker() = default;
  /// Copies the settings, the visibility included; the copy's place is worked out afresh.
  MiniMapMarker(const MiniMapMarker&) = default;

  void SetVisible(bool value) { visible_ = value; }
  bool visible() const { return visible_; }

  /// Where the icon sits relative to the map's target, in map units (x right, y ahead); written by the map.
  Vector2 mapPosition() const { return live_.mapPosition; }
  /// Ground distance to the map's target, m; written by the map.
  float distance() const { return live_.distance; }

  /// The marker is on the map while it is enabled and its object active.
  void OnEnable() override;
  void OnDisable() override;
  ~MiniMapMarker() override;

  /// Every marker on the map now, in no particular order.
  static const std::vector<MiniMapMarker*>& All();

 private:
  friend class MiniMap;
  void Leave();
  bool visible_ = true;
  // Run-time state: a copy starts it afresh.
  struct Live {
    Vector2 mapPosition;
    float distance = 0;
    int listIndex = -1;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
