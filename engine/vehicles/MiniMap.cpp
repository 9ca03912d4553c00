/*
 * Projects the position of every listed marker onto axes centred on the target and stores the
 * result in the marker itself. Maps join a shared list on enabling and leave it on disabling or
 * destruction; a Singletons reset empties the list.
 */
#include "engine/vehicles/MiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/vehicles/ArcadeDrive.h"
#include "engine/vehicles/ListMembership.h"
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
  // A function-local static registers the reset once, however many maps are enabled.
  static const bool resetRegistered = (Singletons::OnReset(&ForgetMaps), true);
  (void)resetRegistered;
  JoinList(Maps(), this, live_.listIndex);
}

void MiniMap::OnDisable() {
  Leave();
}

void MiniMap::Leave() {
  LeaveList(Maps(), this, live_.listIndex, [](MiniMap& m) -> int& { return m.live_.listIndex; });
}

void MiniMap::LateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  const Vector3 centre = t->transform().position();
  Vector3 ahead = Vector3::forward();
  if (rotateWithTarget) ahead = ArcadeDrive::Heading(t->transform().forward());
  // With ahead at world +z this is +x, so a marker 10 m to the right at zoom 0.5 lands at (5, 0).
  const Vector3 right = Vector3::Cross(Vector3::up(), ahead);
  for (MiniMapMarker* m : MiniMapMarker::All()) {
    Vector3 offset = m->transform().position() - centre;
    offset.y = 0;
    m->live_.distance = offset.magnitude();
    m->live_.mapPosition = Vector2{Vector3::Dot(offset, right), Vector3::Dot(offset, ahead)} * zoom;
  }
}

}  // namespace engine
