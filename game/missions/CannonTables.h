#pragma once
#include <array>

namespace game {

/// What a cannon shell does in each level, indexed by level number (0 and levels without a cannon mission:
/// the shell only vanishes).
struct ShellRule {
  /// The first strike on "Projectile" wins the level and sets off the hand-over to the second craft.
  bool winsAtFirstStrike = false;
  /// Naval battle: "Projectile" damages "passangership1", "Projectile1" damages "passangership2".
  bool battle = false;
  /// Upward force that throws a sunk target: the single target, or the first and second ship of a battle.
  float sinkForce1 = 0;
  float sinkForce2 = 0;
};

inline constexpr std::array<ShellRule, 16> kShellRules = [] {
  std::array<ShellRule, 16> t{};
  t[2] = {true, false, 200000, 0};
  t[7] = {false, true, 100000, 100000};
  t[10] = {false, true, 100000, 150000};
  return t;
}();

inline const ShellRule& ShellRuleFor(int level) {
  static constexpr ShellRule kNone{};
  return level >= 0 && level < static_cast<int>(kShellRules.size()) ? kShellRules[static_cast<size_t>(level)]
                                                                    : kNone;
}

}  // namespace game
