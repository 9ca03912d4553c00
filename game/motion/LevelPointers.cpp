#include "game/motion/LevelPointers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/motion/ArrowHandler.h"
#include "game/state/GameManager.h"

namespace game {

void LevelPointers::Start() {
  const GameManager& g = GameManager::Instance();
  std::string wanted;
  if (g.i_GameMode == 1) {
    wanted = ArrowHandler::For(g.i_CurrentLevel, g.i).pointer;
    // The later levels have no pointer of the handler's: one aimed by a look-at of its own, named after the
    // level, serves instead.
    if (wanted.empty()) wanted = std::to_string(g.i_CurrentLevel);
  }
  for (const auto& child : gameObject().children()) child->SetActive(child->name() == wanted);
}

}  // namespace game
