#include "game/effects/FadeToBlack.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/GUI.h"
#include "engine/scene/SceneManager.h"

namespace game {

void FadeToBlack::OnGUI() {
  if (!fadeToReset) return;
  // A fade time of zero or less goes black at once rather than dividing by it.
  const float step = fadeTime > 0 ? engine::Mathf::Clamp01(engine::Time::deltaTime / fadeTime) : 1.0f;
  alphaFadeValue += step;
  const engine::Color before = engine::GUI::color;
  engine::GUI::color = engine::Color(0, 0, 0, engine::Mathf::Clamp01(alphaFadeValue));
  engine::GUI::DrawTexture(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                        static_cast<float>(engine::Screen::height())),
                           blackTexture);
  engine::GUI::color = before;
  if (alphaFadeValue >= 1) engine::SceneManager::ReloadScene();
}

}  // namespace game
