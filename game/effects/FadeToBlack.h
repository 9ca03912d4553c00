#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Texture2D.h"

namespace game {

/// Darkens the whole screen over `fadeTime` seconds while `fadeToReset` is set, then loads the running
/// scene again.
class FadeToBlack : public engine::Behaviour {
 public:
  bool fadeToReset = false;
  float fadeTime = 1;
  std::shared_ptr<engine::Texture2D> blackTexture;
  float alphaFadeValue = 0;  ///< The darkness drawn, 0 to 1.

  /// Each interface pass: a step darker, drawn over everything; the reload once it is black.
  void OnGUI() override;
};

}  // namespace game
