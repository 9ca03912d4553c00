#include "game/combat/remainshoot.h"

#include <fmt/format.h>

#include "engine/ui/SpriteTextMesh.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
constexpr int kWarnAt = 3;
}

void remainshoot::Update() {
  GameManager& g = GameManager::Instance();
  const int left = g.shoot;
  engine::SpriteTextMesh* text = shoot.get();
  if (text) text->text = left < 0 ? fmt::format("-{:02}", -left) : fmt::format("{:02}", left);
  if (left == 0) {
    // Like every failure, dropped while the level is won, paused or out of time; raised once.
    if (g.popcheck == 0 && !g.gamewin && !g.pause && !g.time) {
      g.popcheck = 1;
      if (GameController* controller = GameController::OfGamePlay()) controller->ShowGameOverDialog();
    }
    return;
  }
  if (text) text->color = left > kWarnAt ? engine::Color::white() : engine::Color::red();
}

}  // namespace game
