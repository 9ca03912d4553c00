#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Graphic::~Graphic() {
  if (live_.listed) UiWorld::graphics().Remove(this);
}

void Graphic::OnEnable() {
  if (!live_.listed) UiWorld::graphics().Add(this);
  live_.listed = true;
}

void Graphic::OnDisable() {
  if (live_.listed) UiWorld::graphics().Remove(this);
  live_.listed = false;
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

}  // namespace engine
