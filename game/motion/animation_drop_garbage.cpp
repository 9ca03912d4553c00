/*
 * Opens two lids one after the other. `Start` sets both to their starting angles, then `init_drop`
 * turns the first, and that tween's completion calls `drop2` for the second. Without "dhakan1" no
 * tween is started, so the chain never reaches `drop2`.
 */
#include "game/motion/animation_drop_garbage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

void animation_drop_garbage::Start() {
  if (engine::GameObject* lid = engine::GameObject::Find("dhakan1"))
    lid->transform().SetLocalEulerAngles({-90, 0, 0});
  if (engine::GameObject* lid = engine::GameObject::Find("dhakan2"))
    lid->transform().SetLocalEulerAngles({90, 0, 0});
  init_drop();
}

void animation_drop_garbage::init_drop() {
  // Moves from -90 to -103 degrees in 5 s; completion is sent to this object because `drop2`
  // belongs to it, not to the lid.
  if (engine::GameObject* lid = engine::GameObject::Find("dhakan1"))
    Tween::RotateTo(lid, TweenArgs()
                             .x(-103)
                             .time(5)
                             .delay(0.1f)
                             .ease(Ease::Linear)
                             .local()
                             .onComplete("drop2")
                             .onCompleteTarget(&gameObject()));
}

void animation_drop_garbage::drop2() {
  if (engine::GameObject* lid = engine::GameObject::Find("dhakan2"))
    Tween::RotateTo(lid, TweenArgs().x(-161).time(6).delay(0.1f).ease(Ease::Linear).local());
}

}  // namespace game
