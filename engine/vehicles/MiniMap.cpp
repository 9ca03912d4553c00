#include "engine/vehicles/MiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/vehicles/ArcadeDrive.h"
#include "engine/vehicles/MiniMapMarker.h"

namespace engine {

namespace {

std::vector<MiniMap*>& Maps() {
  static std::vector<MiniMap*> maps;
  return maps;
}

void ForgetMaps() {
  Maps().clear();
}

}  // namespace

MiniMap::~MiniMap() {
  Leave();
}

const std::vector<MiniMap*>& MiniMap::All() {
  return Maps();
}

void MiniMap::OnEnable() {
  static const bool resetRegistered = (Singletons::OnReset(&ForgetMaps), true);
  (void)resetRegistered;
  if (live_.listIndex >= 0) return;
  live_.listIndex = static_cast<int>(Maps().size());
  Maps().push_back(this);
}

void MiniMap::OnDisable() {
  Leave();
}

void MiniMap::Leave() {
  auto& list = Maps();
  const auto i = static_cast<size_t>(live_.listIndex);
  if (live_.listIndex < 0 || i >= list.size() || list[i] != this) {
    live_.listIndex = -1;
    return;
  }
  list[i] = list.back();
  list[i]->live_.listIndex = live_.listIndex;
  list.pop_back();
  live_.listIndex = -1;
}

void MiniMap::LateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  const Vector3 centre = t->transform().position();
  Vector3 ahead = Vector3::forward();
  if (rotateWithTarget) ahead = ArcadeDrive::Heading(t->transform().forward());
  const Vector3 right = Vector3::Cross(Vector3::up(), ahead);
  for (MiniMapMarker* m : MiniMapMarker::All()) {
    Vector3 offset = m->transform().position() - centre;
    offset.y = 0;
    m->live_.distance = offset.magnitude();
    m->live_.mapPosition = Vector2{Vector3::Dot(offset, right), Vector3::Dot(offset, ahead)} * zoom;
  }
}

}  // namespace engine
