#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class GameObject;

/// What a pointer handler is told about the press, drag or release it receives.
struct PointerEventData {
  int pointerId = 0;                ///< 0: the mouse or the first finger
  Vector2 position;                 ///< Pixels, origin bottom-left.
  Vector2 delta;                    ///< Movement since the pointer's previous event.
  Vector2 pressPosition;            ///< Where the press began.
  GameObject* hitObject = nullptr;  ///< What is under the pointer now (none when nothing is).
  Camera* camera = nullptr;         ///< The camera that draws the pressed object; none for overlay widgets.
  Vector3 worldPosition;            ///< For objects hit by their collider: the point on it.
};

}  // namespace engine
