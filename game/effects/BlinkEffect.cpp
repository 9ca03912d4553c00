#include "game/effects/BlinkEffect.h"

namespace game {

void BlinkEffect::Update() {
  // One cycle at a time: each cycle starts the next, so a new one is only needed when the chain has ended.
  if (!cycling_) StartCoroutine(blink());
  check = true;
}

void BlinkEffect::OnDisable() {
  cycling_ = false;  // the object's routines stop with it
}

engine::Routine BlinkEffect::blink() {
  if (!check) {
    cycling_ = false;
    co_return;
  }
  cycling_ = true;
  if (mate) mate->SetColor(engine::Color::red());
  co_await engine::WaitForSeconds(kHalf);
  if (mate) mate->SetColor(engine::Color::white());
  co_await engine::WaitForSeconds(kHalf);
  StartCoroutine(blink());
  check = false;
}

}  // namespace game
