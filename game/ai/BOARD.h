#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ai/Ranking_list.h"

namespace game {

/// The ranking board: writes the shared ranking into the board's texts "rank1" to "rank8" and "name1" to
/// "name8".
class BOARD : public engine::Behaviour {
 public:
  std::vector<std::string> RANKS_;  ///< At least eight.
  Ranking_list::Places NAMES_{};

  void Start() override;
  /// Writes the places into the texts (also when a rider has just been ranked).
  void SetData();
};

}  // namespace game
