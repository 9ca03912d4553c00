#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Registers every behaviour type of the game with its scene-set fields and bindable methods.
void Register(engine::Registry& r);

}  // namespace game
