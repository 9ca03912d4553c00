#pragma once

namespace engine {

class Registry;

/// Registers the canvas widgets and the sprite toolkit's components with their scene fields and methods.
void RegisterUi(Registry& r);

}  // namespace engine
