#include "engine/vehicles/MiniMapMarker.h"

#include "engine/core/Singletons.h"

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
  if (live_.listIndex >= 0) return;
  live_.listIndex = static_cast<int>(Markers().size());
  Markers().push_back(this);
}

void MiniMapMarker::OnDisable() {
  Leave();
}

void MiniMapMarker::Leave() {
  auto& list = Markers();
  const auto i = static_cast<size_t>(live_.listIndex);
  if (live_.listIndex < 0 || i >= list.size() || list[i] != this) {
    live_.listIndex = -1;
    return;
  }
  // Swap-remove keeps leaving O(1); the order of the rest changes, which nothing relies on.
  list[i] = list.back();
  list[i]->live_.listIndex = live_.listIndex;
  list.pop_back();
  live_.listIndex = -1;
}

}  // namespace engine
