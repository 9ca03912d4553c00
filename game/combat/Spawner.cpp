/*
 * Waits for the timer to run out, then sends the leader and the followers in one frame and refills
 * the timer. An empty template name leaves out that part of the squad.
 */
#include "game/combat/Spawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace game {

void Spawner::Update() {
  if (timer > 0) {
    timer -= engine::Time::deltaTime;
    return;
  }
  const engine::Transform& at = transform();
  if (squadSize > 0 && !Commander.empty())
    if (engine::GameObject* leader =
            engine::SceneManager::InstantiateTemplate(Commander, at.position(), at.rotation()))
      leader->SetActive(true);
  // Counting starts at 1 because the leader is one of the squad: a size of 5 puts followers 1 to 4
  // units behind.
  if (!Soldier.empty())
    for (int i = 1; i < squadSize; ++i)
      if (engine::GameObject* soldier = engine::SceneManager::InstantiateTemplate(
              Soldier, at.position() - at.forward() * static_cast<float>(i), at.rotation()))
        soldier->SetActive(true);
  timer = spawnDelay;
}

}  // namespace game
