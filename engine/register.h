#pragma once

namespace engine {

class Registry;

/// Registers every component type of the engine (renderers, colliders, widgets...) by name.
void Register(Registry& r);

}  // namespace engine
