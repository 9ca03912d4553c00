#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Names of the level-lock keys and the first-run key, for scripts that want them as constants. Code that
/// builds a level key at run time uses "LEVEL_" + number + "_LOCKED", which gives the same names.
class AppConstants : public engine::Behaviour {
 public:
  static inline const std::string CHECK_LEVEL_1_LOCKED = "LEVEL_1_LOCKED";
  static inline const std::string CHECK_LEVEL_2_LOCKED = "LEVEL_2_LOCKED";
  static inline const std::string CHECK_LEVEL_3_LOCKED = "LEVEL_3_LOCKED";
  static inline const std::string CHECK_LEVEL_4_LOCKED = "LEVEL_4_LOCKED";
  static inline const std::string CHECK_LEVEL_5_LOCKED = "LEVEL_5_LOCKED";
  static inline const std::string CHECK_LEVEL_6_LOCKED = "LEVEL_6_LOCKED";
  static inline const std::string CHECK_LEVEL_7_LOCKED = "LEVEL_7_LOCKED";
  static inline const std::string CHECK_LEVEL_8_LOCKED = "LEVEL_8_LOCKED";
  static inline const std::string CHECK_LEVEL_9_LOCKED = "LEVEL_9_LOCKED";
  static inline const std::string CHECK_LEVEL_10_LOCKED = "LEVEL_10_LOCKED";
  static inline const std::string CHECK_LEVEL_11_LOCKED = "LEVEL_11_LOCKED";
  static inline const std::string CHECK_LEVEL_12_LOCKED = "LEVEL_12_LOCKED";
  static inline const std::string CHECK_LEVEL_13_LOCKED = "LEVEL_13_LOCKED";
  static inline const std::string CHECK_LEVEL_14_LOCKED = "LEVEL_14_LOCKED";
  static inline const std::string CHECK_LEVEL_15_LOCKED = "LEVEL_15_LOCKED";
  static inline const std::string IS_FIRST_TIME = "first_time_lock_items";

  /// "LEVEL_" + level + "_LOCKED".
  static std::string LevelLockKey(int level) { return "LEVEL_" + std::to_string(level) + "_LOCKED"; }
};

}  // namespace game
