#include "game/motion/LevelPointers.h"

#include "engine/core/GameObject.h"
#include "game/motion/ArrowHandler.h"
#include "game/state/GameManager.h"

namespace game {

void LevelPointers::Start() {
  const GameManager& g = GameManager::Instance();
  const std::string_view wanted = g.i_GameMode == 1 ? ArrowHandler::For(g.i_CurrentLevel, g.i).pointer : "";
  for (const auto& child : gameObject().children()) child->SetActive(child->name() == wanted);
}

}  // namespace game
