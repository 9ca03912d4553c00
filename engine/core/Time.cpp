/*
 * Restores the static clock to its header initialisers, so a changed default must be changed in
 * both places.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
  time = 0;
  unscaledTime = 0;
  fixedTime = 0;
  deltaTime = 0;
  unscaledDeltaTime = 0;
  fixedDeltaTime = 0.02f;
  maximumDeltaTime = 1.0f / 3.0f;
  timeScale = 1;
  frameCount = 0;
  realtimeSinceStartup = 0;
  inFixedTimeStep = false;
}

}  // namespace engine
