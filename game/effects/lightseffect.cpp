#include "game/effects/lightseffect.h"

namespace game {

void lightseffect::Start() {
  StartCoroutine(lighting());
}

// The two lights take turns for as long as the object is active (its routines stop when it is switched off).
engine::Routine lightseffect::lighting() {
  for (;;) {
    if (lig) lig->SetEnabled(first_);
    if (lig1) lig1->SetEnabled(!first_);
    co_await engine::WaitForSeconds(time > 0 ? time : 1);
    first_ = !first_;
  }
}

}  // namespace game
