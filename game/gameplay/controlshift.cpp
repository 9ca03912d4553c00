#include "game/gameplay/controlshift.h"

#include "engine/ui/Slider.h"
#include "engine/vehicles/CarController.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kThrottleNeutral = 0.35f;
const Vector3 kCannonParking(-1881, 6.37f, 474);

/// The six engine and crash sound settings of the craft's vehicle component.
struct VehicleSounds {
  float maxBrakeVolume, maxCrashVolume, maxEnginePitch, maxEngineVolume, minEngineVolume, minEnginePitch;
};
constexpr VehicleSounds kMuted{0, 0, 0, 0, 0, 0};
// The hum grows louder as the craft speeds up: quiet at rest (minimum), loud at top speed (maximum).
constexpr VehicleSounds kSteering{0.2f, 0.5f, 2, 0.85f, 0.05f, 0.75f};

void ApplySounds(engine::GameObject* craft, const VehicleSounds& s) {
  auto* car = craft ? craft->GetComponent<engine::CarController>() : nullptr;
  if (!car) return;
  car->maxBrakeSoundVolume = s.maxBrakeVolume;
  car->maxCrashSoundVolume = s.maxCrashVolume;
  car->maxEngineSoundPitch = s.maxEnginePitch;
  car->maxEngineSoundVolume = s.maxEngineVolume;
  car->minEngineSoundVolume = s.minEngineVolume;
  car->minEngineSoundPitch = s.minEnginePitch;
}
}  // namespace

void controlshift::Awake() {
  restScales_.Remember(truckcontrol);
}

void controlshift::toop1() {
  GameManager::Instance().i = 2;
  scene::SetActive(toopbtn, false);
  scene::SetActive(camer, false);
  scene::SetActive(top1, false);
  if (engine::GameObject* lever = scene::At(truckcontrol, 3))
    if (auto* slider = lever->GetComponentInChildren<engine::Slider>(true))
      slider->SetValue(kThrottleNeutral);
  if (too2 && canopoint) too2->transform().SetPosition(canopoint->transform().position());
  scene::SetActive(boatsaver, false);
  scene::SetBehaviourEnabled(boat.get(), "BarrelEffect", false);
  scene::SetKinematic(truck, true);
  for (size_t k = 0; k < 4; ++k) scene::SetLocalScale(scene::At(truckcontrol, k), Vector3::zero());
  ApplySounds(truck.get(), kMuted);
  scene::SetActive(toopcontrol, true);
  scene::SetActive(cam1, true);
  scene::SetActive(cam, false);
  scene::SetActive(shipbtn, true);
}

void controlshift::ship1() {
  GameManager& g = GameManager::Instance();
  g.i = 1;
  scene::SetActive(toopcontrol, false);
  if (g.cars == 0) scene::SetActive(camer, true);
  if (too2) too2->transform().SetLocalPosition(kCannonParking);
  scene::SetActive(top1, true);
  scene::SetActive(shipbtn, false);
  scene::SetActive(cam, true);
  scene::SetActive(cam1, false);
  // Each group comes back at the size it is laid out at, so none grows over the buttons beside it.
  for (size_t k = 0; k < 4; ++k) restScales_.Restore(truckcontrol, k);
  ApplySounds(truck.get(), kSteering);
  scene::SetKinematic(truck, false);
  scene::SetBehaviourEnabled(boat.get(), "BarrelEffect", true);
  scene::SetActive(toopbtn, true);
  scene::SetActive(boatsaver, true);
}

}  // namespace game
