#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::failure {

/// The level can still end in failure: not won, not paused and not out of time.
bool MayEnd();
/// Stops the countdown's ticking sound on the object's audio source.
void StopTicking(engine::GameObject* timer);
/// Sets the clip rectangle of the object's clipped sprite to (0, 0, width, 1).
void SetClipWidth(engine::GameObject* bar, float width);
/// The clip width of the object's clipped sprite, or none (-1) without one.
float ClipWidth(engine::GameObject* bar);
/// Scales the entries first to last of the list to zero.
void HideControls(const std::vector<engine::Ref<engine::GameObject>>& controls, size_t first, size_t last);
/// Decides the loss (`popcheck` 1, `gameover`) and opens the game-over dialog of the controller on
/// "GamePlay".
void Lose();

}  // namespace game::failure
