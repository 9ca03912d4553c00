/*
 * Sets the application's target frame rate to 60 once, on start.
 */
#include "game/frontend/SetFPS.h"

#include "engine/platform/Application.h"

namespace game {

void SetFPS::Start() {
  engine::Application::SetTargetFrameRate(60);
}

}  // namespace game
