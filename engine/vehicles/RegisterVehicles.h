#pragma once

namespace engine {

class Registry;

/// Registers the vehicle components (car and bike controllers, pedals, follow cameras, car AI, navigation
/// agent and target, mini-map and its markers) with their scene fields and methods.
void RegisterVehicles(Registry& r);

}  // namespace engine
