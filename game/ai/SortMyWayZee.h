#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Re-parents the children of `fromThis`, five seconds after it starts, under the object named `NameOfParent`
/// in the order of the first three characters of their names (codes `min_ACCII` to `max_ACCII` - 1 only;
/// other names stay where they are).
class SortMyWayZee : public engine::Behaviour {
 public:
  int total_length = 0;
  std::string NameOfParent = "RANDOMT";
  engine::Ref<engine::GameObject> fromThis;
  std::vector<std::string> array1;
  std::vector<int> array2, array3, array4;
  std::vector<engine::Ref<engine::GameObject>> gameOBJS;
  int MAX2 = 0, MAX3 = 0, MAX4 = 0, MIN2 = 0, MIN3 = 0, MIN4 = 0, indexi = 1;
  int min_ACCII = 60;
  int max_ACCII = 125;

  void Start() override;
  /// Bound by name: notes the children's names and codes.
  void sorter_alpha();
  /// Bound by name: moves them, sorted.
  void sorter_alpha_next2();
};

}  // namespace game
