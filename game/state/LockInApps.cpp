/*
 * Writes the starting level locks once per settings store, with the first-run key as the marker.
 */
#include "game/state/LockInApps.h"

#include "game/state/AppConstants.h"
#include "game/state/PlayerPrefsX.h"

namespace game {

void LockInApps::Start() {
  // Without this return, each start would lock opened levels again.
  if (PlayerPrefsX::GetBool(AppConstants::IS_FIRST_TIME, false)) return;
  PlayerPrefsX::SetBool(AppConstants::IS_FIRST_TIME, true);
  PlayerPrefsX::SetBool(AppConstants::LevelLockKey(1), false);
  for (int level = 2; level <= 15; ++level) PlayerPrefsX::SetBool(AppConstants::LevelLockKey(level), true);
}

}  // namespace game
