/*
 * Start finds the label once; ShowValue then writes the number with `add` behind it, or does
 * nothing without a label.
 */
#include "game/frontend/SliderTextShow.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void SliderTextShow::Start() {
  txt = gameObject().GetComponent<engine::Text>();
}

void SliderTextShow::ShowValue(float value) {
  if (engine::Text* t = txt.get()) t->text = fmt::format("{}", value) + add;
}

}  // namespace game
