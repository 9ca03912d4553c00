#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

Light::Light(const Light& other)
    : Behaviour(other),
      type(other.type),
      color(other.color),
      intensity(other.intensity),
      range(other.range),
      spotAngle(other.spotAngle),
      shadows(other.shadows),
      cullingMask(other.cullingMask) {}

Light::~Light() {
  if (listed_) RenderWorld::lights().Remove(this);
}

void Light::OnEnable() {
  if (!listed_) RenderWorld::lights().Add(this);
  listed_ = true;
}

void Light::OnDisable() {
  if (listed_) RenderWorld::lights().Remove(this);
  listed_ = false;
}

}  // namespace engine
