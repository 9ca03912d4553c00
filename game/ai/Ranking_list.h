#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// The race's shared ranking: eight places of rank texts and rider names, absent until written. The finish
/// line writes the riders' names in the order they first cross it.
class Ranking_list : public engine::Behaviour {
 public:
  using Places = std::array<std::optional<std::string>, 8>;
  static inline Places RANKS_{};
  static inline Places NAMES_{};

  void Start() override {}
  void Update() override {}
  void SetData() {}

  /// Writes `name` into the first free place unless it is listed already; false when it was not written.
  static bool Enter(const std::string& name);
  /// Empties both lists (a new race).
  static void Clear();
};

}  // namespace game
