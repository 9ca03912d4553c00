/*
 * Changes the game-wide time scale on entry and restores it through a delayed call; only entry
 * checks the tag.
 */
#include "game/vehicles/slow_motion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

void slow_motion::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("JET")) engine::Time::timeScale = kSlow;
}

void slow_motion::OnTriggerExit(engine::Collider&) {
  // At a fifth of full speed, 0.35 s of game time lasts 1.75 real seconds.
  Invoke("RESUME_TIME", kResumeAfter);
}

void slow_motion::RESUME_TIME() {
  engine::Time::timeScale = 1;
}

}  // namespace game
