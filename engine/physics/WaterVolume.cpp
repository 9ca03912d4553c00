/*
 * Describes a box of water and answers how deep a world point lies in it. While enabled, the
 * volume is registered with the physics world, and it remembers which world that was for its
 * removal. The surface follows the top of the box until a level is set explicitly; Contains and
 * DepthAt both build on it.
 */
#include "engine/physics/WaterVolume.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/platform/Debug.h"

namespace engine {

std::optional<std::string> WaterVolume::CheckPositive(const char* field, float value) {
  if (!(value > 0) || !std::isfinite(value))
    return std::string(field) + " must be positive, got " + std::to_string(value);
  return std::nullopt;
}

WaterVolume::~WaterVolume() {
  // Removal goes to the remembered world, not the current one, which may be another or none by
  // now.
  if (live_.registeredIn) live_.registeredIn->RemoveWater(*this);
}

void WaterVolume::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Current()) {
    s->world().AddWater(*this);
    live_.registeredIn = &s->world();
  }
}

void WaterVolume::OnDisable() {
  if (!live_.registeredIn) return;
  live_.registeredIn->RemoveWater(*this);
  live_.registeredIn = nullptr;
}

void WaterVolume::SetSize(const Vector3& value) {
  // Written so that a NaN on one axis is refused as well.
  if (!(value.x > 0 && value.y > 0 && value.z > 0)) {
    Debug::LogError("'{}': WaterVolume size must be positive on every axis; kept the old size",
                    owner() ? gameObject().name() : "?");
    return;
  }
  size_ = value;
}

float WaterVolume::surfaceLevel() const {
  if (explicitSurface_ || !owner()) return surfaceLevel_;
  // The top centre goes through the object's transform, so moving or scaling the object moves the
  // surface.
  return transform().TransformPoint(center_ + Vector3(0, size_.y * 0.5f, 0)).y;
}

void WaterVolume::SetSurfaceLevel(float worldHeight) {
  explicitSurface_ = true;
  surfaceLevel_ = worldHeight;
}

void WaterVolume::SetDensity(float value) {
  if (auto error = CheckPositive("density", value)) {
    Debug::LogError("'{}': WaterVolume {}; kept {}", owner() ? gameObject().name() : "?", *error, density_);
    return;
  }
  density_ = value;
}

void WaterVolume::SetLinearDrag(float value) {
  if (!(value >= 0)) {
    Debug::LogError("'{}': WaterVolume linearDrag must be zero or more; kept {}",
                    owner() ? gameObject().name() : "?", linearDrag_);
    return;
  }
  linearDrag_ = value;
}

void WaterVolume::SetAngularDrag(float value) {
  if (!(value >= 0)) {
    Debug::LogError("'{}': WaterVolume angularDrag must be zero or more; kept {}",
                    owner() ? gameObject().name() : "?", angularDrag_);
    return;
  }
  angularDrag_ = value;
}

bool WaterVolume::Contains(const Vector3& p) const {
  return DepthAt(p) > 0;
}

float WaterVolume::DepthAt(const Vector3& p) const {
  if (!owner()) return 0;
  // The sides and floor are tested in the object's own axes, but depth is measured along world y.
  // For an unscaled box 4 high centred on the origin, a point at y = -1 is 3 deep; with the
  // surface raised to 5, a point at y = 4 is 1 deep although it is above the box.
  const Vector3 local = transform().InverseTransformPoint(p) - center_;
  const Vector3 half = size_ * 0.5f;
  // Above the box top counts as out of the water only through the surface test below, so a raised explicit
  // surface still holds water over the box.
  if (std::fabs(local.x) > half.x || std::fabs(local.z) > half.z || local.y < -half.y) return 0;
  const float depth = surfaceLevel() - p.y;
  return depth > 0 ? depth : 0;
}

}  // namespace engine
