/*
 * Stores booleans as integers, since the settings calls used here read and write ints.
 */
#include "game/state/PlayerPrefsX.h"

#include "engine/platform/PlayerPrefs.h"

namespace game {

void PlayerPrefsX::SetBool(std::string_view name, bool booleanValue) {
  engine::PlayerPrefs::SetInt(name, booleanValue ? 1 : 0);
}

bool PlayerPrefsX::GetBool(std::string_view name) {
  return engine::PlayerPrefs::GetInt(name, 0) == 1;
}

bool PlayerPrefsX::GetBool(std::string_view name, bool defaultValue) {
  // Tells an absent key from a stored 0: with a default of true, the first gives true, the second
  // false.
  if (!engine::PlayerPrefs::HasKey(name)) return defaultValue;
  return engine::PlayerPrefs::GetInt(name, 0) == 1;
}

}  // namespace game
