#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Opens the two lids "dhakan1" and "dhakan2" of a bin one after the other, once.
class animation_drop_garbage : public engine::Behaviour {
 public:
  void Start() override;
  /// The first lid.
  void init_drop();
  /// Bound by name: the second lid, when the first is open.
  void drop2();
};

}  // namespace game
