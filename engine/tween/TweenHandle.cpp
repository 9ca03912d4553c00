/*
 * Looks the tween up by id in the current system on every call, so a handle may outlive its tween
 * or the system: queries then give false or 0 and changes do nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

bool TweenHandle::valid() const {
  const TweenSystem* s = TweenSystem::Current();
  return s && s->Alive(id_);
}

bool TweenHandle::started() const {
  const TweenSystem* s = TweenSystem::Current();
  return s && s->Started(id_);
}

double TweenHandle::duration() const {
  const TweenSystem* s = TweenSystem::Current();
  return s ? s->Duration(id_) : 0;
}

void TweenHandle::SetDuration(float seconds) {
  if (TweenSystem* s = TweenSystem::Current()) s->SetDuration(id_, seconds);
}

void TweenHandle::Stop() {
  if (TweenSystem* s = TweenSystem::Current()) s->Stop(id_);
}

}  // namespace engine
