#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

/// The game's entry to its saved data: static calls on the settings store the engine installed.
struct PlayerPrefs {
  /// Installs the store the calls work on (owned by the engine; it must outlive its use here). With none
  /// installed, or after `Use(nullptr)`, a process-wide in-memory store serves, so nothing fails.
  static void Use(SettingsStore* store);
  static SettingsStore& Store();

  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  /// Each get returns `def` when the key is absent or holds another type.
  static int32_t GetInt(std::string_view key, int32_t def = 0);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Nothing to do: every set is already written through. Kept because game code calls it.
  static void Save() {}
};

}  // namespace engine
