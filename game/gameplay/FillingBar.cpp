/*
 * Moves the slider toward a target set relative to its current value, at a pace that doesn't
 * depend on the frame rate.
 */
#include "game/gameplay/FillingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace game {

void FillingBar::Awake() {
  slider = gameObject().GetComponent<engine::Slider>();
}

void FillingBar::Start() {
  if (slider) progresstarget = slider->value() + 0.75f;
}

void FillingBar::Update() {
  engine::Slider* s = slider.get();
  // The last step can pass the target by less than one frame's worth.
  if (s && s->value() < progresstarget) s->SetValue(s->value() + fillspeed * engine::Time::deltaTime);
}

void FillingBar::incrementprogress(float newprogress) {
  if (slider) progresstarget = slider->value() + newprogress;
}

}  // namespace game
