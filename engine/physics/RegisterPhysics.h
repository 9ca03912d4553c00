#pragma once

namespace engine {

class Registry;

/// Registers the physics components (Rigidbody, the colliders, WaterVolume) and their scene fields.
void RegisterPhysics(Registry& r);

}  // namespace engine
