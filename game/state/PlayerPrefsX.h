#pragma once
#include <string_view>

namespace game {

/// Booleans in the settings store: 1 is true, 0 false, and any other stored value reads false.
class PlayerPrefsX {
 public:
  static void SetBool(std::string_view name, bool booleanValue);
  /// True exactly when the integer stored under `name` is 1; an absent key is false.
  static bool GetBool(std::string_view name);
  /// `defaultValue` when the key is absent; otherwise true exactly when the stored integer is 1.
  static bool GetBool(std::string_view name, bool defaultValue);
};

}  // namespace game
