/*
 * Writes the briefing into this object's SpriteTextMesh at Awake, so a level change after that is
 * not picked up.
 */
#include "game/gameplay/MissionBriefing.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteTextMesh.h"
#include "game/state/GameManager.h"

namespace game {

void MissionBriefing::Awake() {
  const int level = GameManager::Instance().i_CurrentLevel;
  // Level 3 reads index 2; levels below 1 or past the list change nothing.
  if (level < 1 || static_cast<size_t>(level) > texts.size()) return;
  const std::string& text = texts[static_cast<size_t>(level - 1)];
  if (text.empty()) return;
  if (auto* mesh = gameObject().GetComponent<engine::SpriteTextMesh>()) mesh->text = text;
}

}  // namespace game
