#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A marker left on terrain pieces: it reacts to nothing.
class terrainGameOver : public engine::Behaviour {};

}  // namespace game
