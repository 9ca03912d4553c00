#include "game/effects/lightseffect.h"

namespace game {

void lightseffect::Start() {
  StartCoroutine(lighting());
}

engine::Routine lightseffect::lighting() {
  if (lig) lig->SetEnabled(first_);
  if (lig1) lig1->SetEnabled(!first_);
  co_await engine::WaitForSeconds(time > 0 ? time : 1);
  first_ = !first_;
  StartCoroutine(lighting());
}

}  // namespace game
