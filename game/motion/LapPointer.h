#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A pointer riding on the player's craft that leads it round a lap: it faces the first of `points` the
/// craft has not yet come within `reach` of (measured on the ground plane, in order), and the last one once
/// all are passed.
class LapPointer : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> points;
  float reach = 12;

  /// Every frame: moves on past the points reached, then faces the current one.
  void Update() override;

  size_t current() const { return next_; }

 private:
  size_t next_ = 0;
};

}  // namespace game
