#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

Light::~Light() {
  if (live_.listed) RenderWorld::lights().Remove(this);
}

void Light::OnEnable() {
  if (!live_.listed) RenderWorld::lights().Add(this);
  live_.listed = true;
}

void Light::OnDisable() {
  if (live_.listed) RenderWorld::lights().Remove(this);
  live_.listed = false;
}

}  // namespace engine
