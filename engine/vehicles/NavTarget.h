#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

/// Marks where something heads for or points at: its own object, or the `target` object when one is set.
class NavTarget : public Behaviour {
 public:
  Ref<GameObject> target;  ///< What stands for the target; none means this object.

  /// World position of `target`, or of this object when it has none (or it is gone).
  Vector3 position() const;
};

}  // namespace engine
