/*
 * Keeps the graphic in the shared list of graphics while it is enabled. `live_.place` is handed to
 * the list on adding and removing, and a negative place means it may be added.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWorld.h"

namespace engine {

Graphic::~Graphic() {
  UiWorld::graphics().Remove(this, live_.place);
}

void Graphic::OnEnable() {
  if (live_.place < 0) UiWorld::graphics().Add(this, live_.place);
}

void Graphic::OnDisable() {
  UiWorld::graphics().Remove(this, live_.place);
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

}  // namespace engine
