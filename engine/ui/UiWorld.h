#pragma once
#include "engine/core/Ref.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class Behaviour;
class FocusGroup;
class Graphic;
class InputField;
class SpriteAnimator;

/// The enabled widgets the pointer routing and the animation step look at, kept by the components
/// themselves (they join at OnEnable and leave at OnDisable or destruction).
struct UiWorld {
  static LiveList<Graphic>& graphics();
  /// Behaviours hit through their object's collider (sprite buttons, event triggers on 3D objects, or any
  /// behaviour that joins with AddColliderTarget).
  static LiveList<Behaviour>& colliderTargets();
  static LiveList<SpriteAnimator>& spriteAnimators();
  /// The enabled focus groups, in the order they were enabled.
  static LiveList<FocusGroup>& focusGroups();

  /// For a behaviour of the game that takes pointer events through its collider: call at OnEnable, and
  /// RemoveColliderTarget at OnDisable.
  static void AddColliderTarget(Behaviour& b);
  static void RemoveColliderTarget(Behaviour& b);

  /// The text field being edited, which gets the keyboard; none most of the time.
  static Ref<InputField>& focusedField();

  /// Forgets every list (a fresh engine).
  static void Reset();
};

}  // namespace engine
