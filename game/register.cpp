#include "game/register.h"

#include "engine/core/Registry.h"
#include "game/state/AppConstants.h"
#include "game/state/DontDestroy.h"
#include "game/state/LockInApps.h"
#include "game/state/prefs1.h"

namespace game {

void Register(engine::Registry& r) {
  // Game state and saved progress.
  r.Behaviour<AppConstants>("AppConstants");
  r.Behaviour<LockInApps>("LockInApps");
  r.Behaviour<DontDestroy>("DontDestroy");
  r.Behaviour<prefs1>("prefs1")
      .Field("JETS", &prefs1::JETS)
      .Method("setFIRST", &prefs1::setFIRST)
      .Method("check_jetski_locked", &prefs1::check_jetski_locked)
      .Method("check_world2", &prefs1::check_world2)
      .Method("unlock_jetski", &prefs1::unlock_jetski)
      .Method("unlock_WORLD2", &prefs1::unlock_WORLD2);
}

}  // namespace game
