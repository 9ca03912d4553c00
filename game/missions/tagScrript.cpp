/*
 * Waits each frame until the GameManager's flags and level 1 allow the hint, then chains two
 * tweens: growing calls `hidetags`, which shrinks the tag after its delay.
 */
#include "game/missions/tagScrript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void tagScrript::Update() {
  GameManager& g = GameManager::Instance();
  if (!g.firsttimetag || !g.showtag || g.i_CurrentLevel != 1) return;
  // The tween runs on the tag, but `hidetags` lives here, so completion is sent to this object.
  if (GameObject* hint = GameObject::Find("tag1"))
    engine::Tween::ScaleTo(hint, engine::TweenArgs()
                                     .scale(Vector3::one())
                                     .time(1)
                                     .ease(engine::Ease::Linear)
                                     .onComplete("hidetags")
                                     .onCompleteTarget(&gameObject()));
  // Clearing the flag keeps later frames from starting the tween again.
  g.firsttimetag = false;
}

void tagScrript::hidetags() {
  if (GameObject* hint = GameObject::Find("tag1"))
    engine::Tween::ScaleTo(
        hint, engine::TweenArgs().scale(Vector3::zero()).time(1).delay(7).ease(engine::Ease::Linear));
}

}  // namespace game
