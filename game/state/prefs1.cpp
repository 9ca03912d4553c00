/*
 * Keeps craft and world locks as integers in the settings store. Craft numbers pass through
 * ValidCraft before they index JETS, and a bad one only logs a warning.
 */
#include "game/state/prefs1.h"

#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kWorld2 = "WORLD22";
bool ValidCraft(int i) {
  if (i >= 1 && i <= 5) return true;
  engine::Debug::LogWarning("jet ski {} does not exist (1 to 5)", i);
  return false;
}
}  // namespace

void prefs1::setFIRST() {
  engine::PlayerPrefs::SetInt(JETS[0], 0);
  // k is an index, so k = 1 locks craft 2.
  for (int k = 1; k < 5; ++k) engine::PlayerPrefs::SetInt(JETS[k], 1);
  engine::PlayerPrefs::SetInt(kWorld2, 1);
}

bool prefs1::check_jetski_locked(int i) {
  // The range check must come first, as i = 0 would index JETS[-1]. An absent key reads as open.
  return ValidCraft(i) && engine::PlayerPrefs::GetInt(JETS[i - 1], 0) == 1;
}

bool prefs1::check_world2() {
  return engine::PlayerPrefs::GetInt(kWorld2, 0) == 1;
}

void prefs1::unlock_jetski(int i) {
  if (ValidCraft(i)) engine::PlayerPrefs::SetInt(JETS[i - 1], 0);
}

void prefs1::unlock_WORLD2() {
  engine::PlayerPrefs::SetInt(kWorld2, 0);
}

}  // namespace game
