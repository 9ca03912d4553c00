/*
 * Queues textures with the tint current at each call.
 */
#include "engine/render/GUI.h"

namespace engine {

void GUI::DrawTexture(const Rect& rect, std::shared_ptr<Texture2D> texture) {
  queued_.push_back({rect, std::move(texture), color});
}

}  // namespace engine
