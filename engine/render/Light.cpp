/*
 * Keeps the light in RenderWorld's list from enabling until disabling or destruction, with
 * live_.place guarding against double adding.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

Light::~Light() {
  RenderWorld::lights().Remove(this, live_.place);
}

void Light::OnEnable() {
  if (live_.place < 0) RenderWorld::lights().Add(this, live_.place);
}

void Light::OnDisable() {
  RenderWorld::lights().Remove(this, live_.place);
}

}  // namespace engine
