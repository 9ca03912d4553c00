/*
 * Holds the shared lists that UI components join and leave, plus the focused text field. Each is a
 * function-local static, built on first call, so no start-up order between source files matters.
 */
#include "engine/ui/UiWorld.h"

#include <algorithm>

#include "engine/ui/InputField.h"

namespace engine {

LiveList<Graphic>& UiWorld::graphics() {
  static LiveList<Graphic> list;
  return list;
}
LiveList<Behaviour>& UiWorld::colliderTargets() {
  static LiveList<Behaviour> list;
  return list;
}
LiveList<SpriteAnimator>& UiWorld::spriteAnimators() {
  static LiveList<SpriteAnimator> list;
  return list;
}

LiveList<FocusGroup>& UiWorld::focusGroups() {
  static LiveList<FocusGroup> list;
  return list;
}

Ref<InputField>& UiWorld::focusedField() {
  static Ref<InputField> field;
  return field;
}

void UiWorld::AddColliderTarget(Behaviour& b) {
  const auto& items = colliderTargets().items();
  // Joining twice has no effect, so one Remove call is enough.
  if (std::find(items.begin(), items.end(), &b) == items.end()) colliderTargets().Add(&b);
}
void UiWorld::RemoveColliderTarget(Behaviour& b) {
  colliderTargets().Remove(&b);
}

// Empties the lists but destroys none of the components in them.
void UiWorld::Reset() {
  graphics().Clear();
  colliderTargets().Clear();
  spriteAnimators().Clear();
  focusGroups().Clear();
  focusedField() = nullptr;
}

}  // namespace engine
