#include "game/vehicles/shipconrols.h"

#include <array>
#include <cmath>

#include "engine/ui/Slider.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/Pedal.h"
#include "game/state/GameManager.h"

namespace game {

namespace {

constexpr float kNeutral = 0.35f;
constexpr float kLowest = 0.1f;
constexpr float kHighest = 0.75f;

/// One step of the lever: its open range and the caps for the first and second craft.
struct SpeedStep {
  float above, below;
  float firstCraft, secondCraft;
  bool gas;  ///< the pedal `Forwad` presses: gas, or brake
};

// The per-frame caps, tested in this order.
constexpr std::array<SpeedStep, 3> kFrameSteps = {{
    {0.35f, 0.5f, 30, 25, true},
    {0.5f, 0.75f, 60, 45, true},
    {0.05f, 0.35f, 20, 15, false},
}};

// The caps when the lever moves; the top step disagrees with the per-frame one (70 against 60) and the
// per-frame value wins on the next frame.
constexpr std::array<SpeedStep, 3> kLeverSteps = {{
    {0.5f, 0.75f, 70, 45, true},
    {0.35f, 0.5f, 30, 25, true},
    {0.1f, 0.35f, 20, 15, false},
}};
constexpr SpeedStep kBottomStop{0, kLowest, 20, 15, false};
constexpr SpeedStep kTopStop{kHighest, 1, 70, 45, true};

engine::Slider* Lever(const engine::Ref<engine::GameObject>& slid) {
  return slid ? slid->GetComponent<engine::Slider>() : nullptr;
}

engine::Pedal* PedalNamed(const char* name) {
  engine::GameObject* obj = engine::GameObject::Find(name);
  return obj ? obj->GetComponent<engine::Pedal>() : nullptr;
}

}  // namespace

void shipconrols::Start() {
  if (engine::Slider* lever = Lever(slid)) lever->SetValue(kNeutral);
}

void shipconrols::Update() {
  engine::Slider* lever = Lever(slid);
  if (!lever) return;
  const bool second = GameManager::Instance().cars != 0;
  engine::GameObject* craft = (second ? car1 : car).get();
  auto* vehicle = craft ? craft->GetComponent<engine::CarController>() : nullptr;
  const float v = lever->value();
  if (vehicle) {
    for (const SpeedStep& s : kFrameSteps)
      if (v > s.above && v < s.below) {
        vehicle->maxspeed = second ? s.secondCraft : s.firstCraft;
        break;
      }
  }
  if (v == kNeutral) {
    if (engine::Pedal* gas = PedalNamed("Gas")) gas->pressed = false;
    if (vehicle) vehicle->SetSpeed(0);
  }
}

void shipconrols::Forwad() {
  engine::Slider* lever = Lever(slid);
  if (!lever) return;
  const bool second = GameManager::Instance().cars != 0;
  engine::GameObject* craft = (second ? car1 : car).get();
  auto* vehicle = craft ? craft->GetComponent<engine::CarController>() : nullptr;
  const float v = lever->value();

  const SpeedStep* step = nullptr;
  for (const SpeedStep& s : kLeverSteps)
    if (v > s.above && v < s.below) step = &s;
  if (v <= kLowest) {
    lever->SetValue(kLowest);
    step = &kBottomStop;
  } else if (v >= kHighest) {
    lever->SetValue(kHighest);
    step = &kTopStop;
  }
  if (!step) return;
  if (vehicle) vehicle->maxspeed = second ? step->secondCraft : step->firstCraft;
  engine::Pedal* gas = PedalNamed("Gas");
  engine::Pedal* brake = PedalNamed("Brake");
  if (gas) gas->pressed = step->gas;
  if (brake) brake->pressed = !step->gas;
  if (gas && vehicle) gas->input = std::floor(vehicle->speed() / 100);
}

}  // namespace game
