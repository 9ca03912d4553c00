#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Graphic::Graphic(const Graphic& other)
    : Behaviour(other), color(other.color), raycastTarget(other.raycastTarget) {}

Graphic::~Graphic() {
  if (listed_) UiWorld::graphics().Remove(this);
}

void Graphic::OnEnable() {
  if (!listed_) UiWorld::graphics().Add(this);
  listed_ = true;
}

void Graphic::OnDisable() {
  if (listed_) UiWorld::graphics().Remove(this);
  listed_ = false;
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

}  // namespace engine
