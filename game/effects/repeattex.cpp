/*
 * Scrolls the main texture of the object's renderer along its first axis.
 */
#include "game/effects/repeattex.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace game {

void repeattex::Start() {
  rend = gameObject().GetComponent<engine::Renderer>();
}

void repeattex::Update() {
  // Taken from total time, not summed per frame: speed 0.5 at 4 s gives 2, applied as -2.
  offset = static_cast<float>(engine::Time::time) * scrollSpeed;
  if (!rend || !rend->enabled()) return;
  if (engine::Material* m = rend->material()) m->SetTextureOffset("_MainTex", {-offset, 0});
}

}  // namespace game
