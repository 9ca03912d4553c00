/*
 * Keeps the class-wide list of enabled markers that MiniMap::LateUpdate walks. Enabling joins it;
 * disabling and destruction both leave it, and leaving twice does nothing more because the stored
 * index is -1 after the first time.
 */
#include "engine/vehicles/MiniMapMarker.h"

#include "engine/core/Singletons.h"
#include "engine/vehicles/ListMembership.h"

namespace engine {

namespace {

std::vector<MiniMapMarker*>& Markers() {
  static std::vector<MiniMapMarker*> markers;
  return markers;
}

void ForgetMarkers() {
  Markers().clear();
}

}  // namespace

const std::vector<MiniMapMarker*>& MiniMapMarker::All() {
  return Markers();
}

MiniMapMarker::~MiniMapMarker() {
  Leave();
}

void MiniMapMarker::OnEnable() {
  static const bool resetRegistered = (Singletons::OnReset(&ForgetMarkers), true);
  (void)resetRegistered;
  JoinList(Markers(), this, live_.listIndex);
}

void MiniMapMarker::OnDisable() {
  Leave();
}

void MiniMapMarker::Leave() {
  LeaveList(Markers(), this, live_.listIndex, [](MiniMapMarker& m) -> int& { return m.live_.listIndex; });
}

}  // namespace engine
