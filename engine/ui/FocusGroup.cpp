/*
 * Keeps the group in the shared list of focus groups while it is enabled, and lists its controls
 * on request. The `listed` flag stops a second enable from adding it twice and tells the
 * destructor whether there is anything to remove.
 */
#include "engine/ui/FocusGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiWorld.h"

namespace engine {

namespace {

bool IsControl(const GameObject& obj) {
  return obj.GetComponent<SpriteButton>() || obj.GetComponent<Button>() || obj.GetComponent<Toggle>();
}

void Gather(const Transform& t, std::vector<GameObject*>& out) {
  for (int i = 0; i < t.childCount(); ++i) {
    const Transform* child = t.GetChild(i);
    if (!child) continue;
    GameObject& obj = child->gameObject();
    if (IsControl(obj)) out.push_back(&obj);
    Gather(*child, out);
  }
}

}  // namespace

FocusGroup::~FocusGroup() {
  if (live_.listed) UiWorld::focusGroups().Remove(this);
}

void FocusGroup::OnEnable() {
  if (!live_.listed) UiWorld::focusGroups().Add(this);
  live_.listed = true;
}

void FocusGroup::OnDisable() {
  UiWorld::focusGroups().Remove(this);
  live_.listed = false;
}

// Non-empty `items` replace the search entirely, even if all their references are null. The search
// covers descendants only, so a control on the group's own object is not found.
void FocusGroup::Controls(std::vector<GameObject*>& out) const {
  out.clear();
  if (!items.empty()) {
    for (const Ref<GameObject>& item : items)
      if (GameObject* obj = item.get()) out.push_back(obj);
    return;
  }
  Gather(transform(), out);
}

}  // namespace engine
