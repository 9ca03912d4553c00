#pragma once
#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Lock keys of the five jet-ski craft and of the second world: 1 locked, 0 open. Its operations are bound to
/// on-screen controls.
class prefs1 : public engine::Behaviour {
 public:
  std::array<std::string, 5> JETS = {"JETSKI1", "JETSKI2", "JETSKI3", "JETSKI4", "JETSKI5"};

  /// First set-up: craft 1 open, craft 2 to 5 and the second world locked.
  void setFIRST();
  /// `i` is the craft number, 1 to 5; other numbers read as not locked and unlock nothing.
  bool check_jetski_locked(int i);
  bool check_world2();
  void unlock_jetski(int i);
  void unlock_WORLD2();
};

}  // namespace game
