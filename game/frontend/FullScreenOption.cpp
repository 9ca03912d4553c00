/*
 * Switches between full screen and a window on F5.
 */
#include "game/frontend/FullScreenOption.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace game {

void FullScreenOption::Update() {
  // The frame number is static, so the first instance to see the press claims it and the others
  // return.
  if (!engine::Input::GetKeyDown(engine::KeyCode::F5) || switchedInFrame_ == engine::Time::frameCount) return;
  switchedInFrame_ = engine::Time::frameCount;
  if (engine::Screen::fullScreen())
    engine::Screen::SetResolution(1280, 720, false);
  else
    engine::Screen::SetFullScreen(true);
}

}  // namespace game
