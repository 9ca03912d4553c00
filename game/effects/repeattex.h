#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

/// Scrolls the texture of its object's renderer sideways, `scrollSpeed` texture widths a second (running
/// water, a conveyor).
class repeattex : public engine::Behaviour {
 public:
  float scrollSpeed = 0;
  float offset = 0;
  engine::Ref<engine::Renderer> rend;

  void Start() override;
  void Update() override;
};

}  // namespace game
