/*
 * Picks a table row by the current level and asks every frame for a one-second ping-pong tween on
 * the arrow named there.
 */
#include "game/motion/move.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenArgs;

namespace {

struct Swing {
  const char* arrow;
  float z;
};

/// Index = level; levels past the table have no arrow.
constexpr std::array<Swing, 4> kSwings = {{{nullptr, 0}, {"arrow1", -180}, {"arrow2", 99}, {"arrow3", -415}}};

}  // namespace

void move::Update() {
  const int level = GameManager::Instance().i_CurrentLevel;
  // The check also shuts out row 0, whose name is null and must not reach Find.
  if (level < 1 || level >= static_cast<int>(kSwings.size())) return;
  const Swing& s = kSwings[static_cast<size_t>(level)];
  if (engine::GameObject* arrow = engine::GameObject::Find(s.arrow))
    Tween::MoveTo(arrow, TweenArgs().z(s.z).time(1).ease(Ease::Linear).local().loop(LoopType::PingPong));
}

}  // namespace game
