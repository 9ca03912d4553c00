/*
 * Caches the animator and clears its flag; "Runing" must match the animator's parameter letter for
 * letter.
 */
#include "game/motion/Testscript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace game {

void Testscript::Start() {
  anim = gameObject().GetComponent<engine::Animator>();
  if (anim) anim->SetBool("Runing", false);
}

}  // namespace game
