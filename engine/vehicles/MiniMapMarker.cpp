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
  if (listIndex_ >= 0) return;
  listIndex_ = static_cast<int>(Markers().size());
  Markers().push_back(this);
}

void MiniMapMarker::OnDisable() {
  Leave();
}

void MiniMapMarker::Leave() {
  auto& list = Markers();
  const auto i = static_cast<size_t>(listIndex_);
  if (listIndex_ < 0 || i >= list.size() || list[i] != this) {
    listIndex_ = -1;
    return;
  }
  // Swap-remove keeps leaving O(1); the order of the rest changes, which nothing relies on.
  list[i] = list.back();
  list[i]->listIndex_ = listIndex_;
  list.pop_back();
  listIndex_ = -1;
}

}  // namespace engine
