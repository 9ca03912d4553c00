#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
}

namespace game {

/// Makes the light of its object blink while this component is enabled, off first, one change every `time`
/// seconds at most; enabling or disabling it leaves the light off. Without a light it removes itself.
class ShotLight : public engine::Behaviour {
 public:
  float time = 0.02f;  ///< seconds between changes
  float timer = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// After every frame's updates.
  void LateUpdate() override;

 private:
  void Reset();
  engine::Ref<engine::Light> shotLight_;
};

}  // namespace game
