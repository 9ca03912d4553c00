#include "game/frontend/SliderTextShowText.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The names by whole value, from 1; an empty name leaves the label as it is.
constexpr std::array<const char*, 4> kGears = {"", "AUTO", "MANUAL", ""};
constexpr std::array<const char*, 4> kDriving = {"", "FWD", "RWD", "AWD"};

}  // namespace

void SliderTextShowText::Start() {
  txt = gameObject().GetComponent<engine::Text>();
}

void SliderTextShowText::ShowValue(float value) {
  const float n = std::floor(value);
  if (n < 0 || n > 3) return;
  const char* name = (type == Type::GearType ? kGears : kDriving)[static_cast<size_t>(n)];
  if (engine::Text* t = txt.get(); t && *name) t->text = name;
}

}  // namespace game
