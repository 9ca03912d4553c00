#include "game/effects/Blinktext.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteTextMesh.h"
#include "game/state/GameManager.h"

namespace game {

void Blinktext::Start() {
  StartCoroutine(blink());
}

engine::Routine Blinktext::blink() {
  if (!GameManager::Instance().blink) co_return;
  auto* text = gameObject().GetComponent<engine::SpriteTextMesh>();
  if (text) text->color = engine::Color::red();
  co_await engine::WaitForSeconds(2);
  if (text) text->color = engine::Color::white();
  co_await engine::WaitForSeconds(2);
  StartCoroutine(blink());
}

}  // namespace game
