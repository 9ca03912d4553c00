#include "game/effects/Blinktext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/SpriteTextMesh.h"
#include "game/state/GameManager.h"

namespace game {

void Blinktext::Start() {
  StartCoroutine(blink());
}

engine::Routine Blinktext::blink() {
  if (!GameManager::Instance().blink) co_return;
  // Held weakly across the waits: the text may be taken off its object meanwhile.
  const engine::Ref<engine::SpriteTextMesh> text = gameObject().GetComponent<engine::SpriteTextMesh>();
  if (text) text->color = engine::Color::red();
  co_await engine::WaitForSeconds(2);
  if (text) text->color = engine::Color::white();
  co_await engine::WaitForSeconds(2);
  StartCoroutine(blink());
}

}  // namespace game
