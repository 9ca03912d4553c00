#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A flat shadow (its child "smooth") that leans away from the scene light "2DLight".
class SmoothShadowFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LightTarget;
  engine::Ref<engine::GameObject> mShadow;

  void Start() override;
  void Update() override;

 private:
  engine::GameObject* FindShadow() const;
};

}  // namespace game
