/*
 * Opens up the level map when the boat reaches a stop: the stop methods only hand their level
 * number to Arrive, which does the work, and StopFor finds the method for a level. Level 1 has no
 * stop; its button comes last in `levels`, and Arrive enables it along with the others.
 */
#include "game/frontend/boatmove.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteButton.h"
#include "game/common/SceneSwitches.h"
#include "game/frontend/ScaleBtnEffect.h"
#include "game/frontend/levelselection.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr int kLevelOneEntry = 11;

// The operation of each stop, by level number from 2.
constexpr std::array<boatmove::Stop, 11> kStops{&boatmove::second,   &boatmove::third,   &boatmove::four,
                                                &boatmove::five,     &boatmove::six,     &boatmove::eight,
                                                &boatmove::nine,     &boatmove::ten,     &boatmove::elaven,
                                                &boatmove::thirteen, &boatmove::fiveteen};

void EnableButton(engine::GameObject* obj) {
  if (!obj) return;
  if (auto* button = obj->GetComponent<engine::SpriteButton>()) button->SetEnabled(true);
}

}  // namespace

// kStops starts at level 2, so level 7 takes entry 5, `eight`; the range test keeps the index
// within its 11 entries.
boatmove::Stop boatmove::StopFor(int n) {
  return n >= 2 && n <= 12 ? kStops[static_cast<size_t>(n - 2)] : nullptr;
}

void boatmove::Arrive(int n) {
  if (GameManager::Instance().i_CurrentLevel != n) return;
  // For n = 4, the overlays of levels 4, 3 and 2 go if those are open, entry 2 pulses, and buttons
  // 2, 1, 0 and 11 are enabled.
  for (int l = n; l >= 2; --l)
    if (levelselection::IsOpen(l)) scene::SetActive(scene::At(locked, static_cast<size_t>(l - 2)), false);
  if (engine::GameObject* current = scene::At(levels, static_cast<size_t>(n - 2)))
    if (auto* pulse = current->GetComponent<ScaleBtnEffect>()) pulse->SetEnabled(true);
  for (int k = n - 2; k >= 0; --k) EnableButton(scene::At(levels, static_cast<size_t>(k)));
  EnableButton(scene::At(levels, kLevelOneEntry));
}

void boatmove::second() {
  Arrive(2);
}
void boatmove::third() {
  Arrive(3);
}
void boatmove::four() {
  Arrive(4);
}
void boatmove::five() {
  Arrive(5);
}
void boatmove::six() {
  Arrive(6);
}
void boatmove::eight() {
  Arrive(7);
}
void boatmove::nine() {
  Arrive(8);
}
void boatmove::ten() {
  Arrive(9);
}
void boatmove::elaven() {
  Arrive(10);
}
void boatmove::thirteen() {
  Arrive(11);
}
void boatmove::fiveteen() {
  Arrive(12);
}

}  // namespace game
