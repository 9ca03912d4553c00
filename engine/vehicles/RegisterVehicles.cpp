/*
 * Describes the vehicle components to the Registry, so that their fields and methods can be
 * reached by name. The helper templates come first and attach value checks: a check returns
 * nothing to accept a value, or the message that says why it is refused. One function per group of
 * components then builds the descriptions, and RegisterVehicles runs them in turn. The strings are
 * the names scenes use, so changing one breaks the scenes that hold it, even if the member keeps
 * its own name.
 */
#include "engine/vehicles/RegisterVehicles.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/vehicles/BikeController.h"
#include "engine/vehicles/CarAI.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/FollowCamera.h"
#include "engine/vehicles/FollowCameraSettings.h"
#include "engine/vehicles/MiniMap.h"
#include "engine/vehicles/MiniMapMarker.h"
#include "engine/vehicles/NavAgent.h"
#include "engine/vehicles/NavTarget.h"
#include "engine/vehicles/Pedal.h"

namespace engine {

namespace {

std::string Number(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Registers `enabled` as a property, not a plain field, so that a write goes through SetEnabled
// instead of just changing the flag.
template <typename T>
void Enabled(TypeBuilder<T>& b) {
  b.Property("enabled", &T::enabled, &T::SetEnabled);
}

// A float field the scene must give as zero or more (or, with `positive`, above zero).
template <typename T>
void Checked(TypeBuilder<T>& b, const char* name, float T::*member, bool positive = false) {
  // The check captures its own copy of the name, so it does not depend on how long the caller's
  // text lives.
  const std::string field = name;
  b.Field(name, member, [field, positive](float v) -> std::optional<std::string> {
    // Zero is where the two modes differ: with `positive` it is refused, as in "crashSpeed must be
    // above zero, got 0", otherwise it passes. NaN fails either comparison and is refused in both
    // modes.
    if (positive ? v > 0 : v >= 0) return std::nullopt;
    return field + " must be " + (positive ? "above zero" : "zero or more") + ", got " + Number(v);
  });
}

// Gives each listed field the zero-or-more check; a field that must be above zero needs its own
// call to Checked.
template <typename T>
void CheckedAll(TypeBuilder<T>& b, std::initializer_list<std::pair<const char*, float T::*>> fields) {
  for (const auto& [name, member] : fields) Checked(b, name, member);
}

// Limits the list to ArcadeDrive::kMaxWheels points: exactly that many still pass, and so does an
// empty list.
template <typename T>
void Wheels(TypeBuilder<T>& b, std::vector<Vector3> T::*member) {
  b.Field("wheels", member, [](const std::vector<Vector3>& v) -> std::optional<std::string> {
    if (v.size() <= ArcadeDrive::kMaxWheels) return std::nullopt;
    return "wheels: at most " + std::to_string(ArcadeDrive::kMaxWheels) + " wheel points, got " +
           std::to_string(v.size());
  });
}

// Covers the car, the pedals it reads and its AI driver. Members added through Field carry no
// range check here, so whatever uses them has to cope with any value of their type.
void RegisterCar(Registry& r) {
  auto car = r.Behaviour<CarController>("CarController");
  Enabled(car);
  car.Field("kind", &CarController::kind)
      .Field("reverseGear", &CarController::reverseGear)
      .Field("usePedals", &CarController::usePedals)
      .Field("gasPedal", &CarController::gasPedal)
      .Field("brakePedal", &CarController::brakePedal)
      .Field("leftPedal", &CarController::leftPedal)
      .Field("rightPedal", &CarController::rightPedal)
      .Field("steerRate", &CarController::steerRate)
      .Field("groundLayers", &CarController::groundLayers)
      .Field("engineSound", &CarController::engineSound)
      .Field("brakeSound", &CarController::brakeSound)
      .Field("crashSound", &CarController::crashSound)
      .Field("maxEngineSoundPitch", &CarController::maxEngineSoundPitch)
      .Field("minEngineSoundPitch", &CarController::minEngineSoundPitch)
      .Method("SetSpeed", &CarController::SetSpeed)
      .Method("ClearInputOverride", &CarController::ClearInputOverride)
      .Method("RefreshPedals", &CarController::RefreshPedals);
  // The key is "maxspeed" in lower case throughout, unlike "maxReverseSpeed" beside it.
  CheckedAll(car, {{"maxspeed", &CarController::maxspeed},
                   {"maxReverseSpeed", &CarController::maxReverseSpeed},
                   {"acceleration", &CarController::acceleration},
                   {"brakeForce", &CarController::brakeForce},
                   {"coastDeceleration", &CarController::coastDeceleration},
                   {"slowSteerShare", &CarController::slowSteerShare},
                   {"grip", &CarController::grip},
                   {"rideHeight", &CarController::rideHeight},
                   {"suspensionTravel", &CarController::suspensionTravel},
                   {"suspensionDamping", &CarController::suspensionDamping},
                   {"uprightStrength", &CarController::uprightStrength},
                   {"tiltDamping", &CarController::tiltDamping},
                   {"heaveDamping", &CarController::heaveDamping},
                   {"maxBrakeSoundVolume", &CarController::maxBrakeSoundVolume},
                   {"maxCrashSoundVolume", &CarController::maxCrashSoundVolume},
                   {"maxEngineSoundVolume", &CarController::maxEngineSoundVolume},
                   {"minEngineSoundVolume", &CarController::minEngineSoundVolume}});
  // These three refuse zero, which the fields in the list above accept.
  Checked(car, "fullSteerSpeed", &CarController::fullSteerSpeed, true);
  Checked(car, "suspensionFrequency", &CarController::suspensionFrequency, true);
  Checked(car, "crashSpeed", &CarController::crashSpeed, true);
  Wheels(car, &CarController::wheels);

  auto pedal = r.Behaviour<Pedal>("Pedal");
  Enabled(pedal);
  // `input` needs no range check: Pedal::Update clamps it to 0..1 before moving it on.
  pedal.Field("pressed", &Pedal::pressed).Field("input", &Pedal::input);
  // Zero is accepted and holds the travel where it is.
  Checked(pedal, "sensitivity", &Pedal::sensitivity);

  auto ai = r.Behaviour<CarAI>("CarAI");
  Enabled(ai);
  ai.Field("waypoints", &CarAI::waypoints)
      .Field("loop", &CarAI::loop)
      .Field("fullLockAngle", &CarAI::fullLockAngle)
      .Field("slowTurnAngle", &CarAI::slowTurnAngle)
      .Method("Restart", &CarAI::Restart);
  // A reach distance of zero is refused, while a turnThrottle of zero passes.
  Checked(ai, "reachDistance", &CarAI::reachDistance, true);
  Checked(ai, "turnThrottle", &CarAI::turnThrottle);
}

// Follows the car's pattern: unchecked fields first, then those at zero or more, then the two that
// must be above zero, and the wheel points last.
void RegisterBike(Registry& r) {
  auto bike = r.Behaviour<BikeController>("BikeController");
  Enabled(bike);
  bike.Field("forwardThrottle", &BikeController::forwardThrottle)
      .Field("backwardThrottle", &BikeController::backwardThrottle)
      .Field("shift", &BikeController::shift)
      .Field("steering", &BikeController::steering)
      .Field("steerRate", &BikeController::steerRate)
      .Field("groundLayers", &BikeController::groundLayers);
  CheckedAll(bike, {{"enginePower", &BikeController::enginePower},
                    {"forwardSpeedLimit", &BikeController::forwardSpeedLimit},
                    {"backwardSpeedLimit", &BikeController::backwardSpeedLimit},
                    {"brakePower", &BikeController::brakePower},
                    {"coastDeceleration", &BikeController::coastDeceleration},
                    {"shiftBoost", &BikeController::shiftBoost},
                    {"grip", &BikeController::grip},
                    {"rideHeight", &BikeController::rideHeight},
                    {"suspensionTravel", &BikeController::suspensionTravel},
                    {"suspensionDamping", &BikeController::suspensionDamping},
                    {"uprightRate", &BikeController::uprightRate}});
  Checked(bike, "fullSteerSpeed", &BikeController::fullSteerSpeed, true);
  Checked(bike, "suspensionFrequency", &BikeController::suspensionFrequency, true);
  Wheels(bike, &BikeController::wheels);
}

// Covers the follow camera and its view preset. Both check distance in the same way and leave
// height unchecked, so a preset in a scene cannot hold a distance that the camera's own field
// would refuse.
void RegisterCameras(Registry& r) {
  auto follow = r.Behaviour<FollowCamera>("FollowCamera");
  Enabled(follow);
  // The damping rates go in unchecked because zero or less is a meaningful setting: follow at
  // once.
  follow.Field("target", &FollowCamera::target)
      .Field("damping", &FollowCamera::damping)
      .Field("rotationDamping", &FollowCamera::rotationDamping)
      .Method("SnapToTarget", &FollowCamera::SnapToTarget);
  Checked(follow, "distance", &FollowCamera::distance);
  // A negative height is allowed and puts the camera below its target.
  follow.Field("height", &FollowCamera::height);

  auto settings = r.Behaviour<FollowCameraSettings>("FollowCameraSettings");
  Enabled(settings);
  // Changing the preset's fields does not reach the camera by itself; calling Apply by name pushes
  // them across without disabling and enabling the component.
  settings.Field("height", &FollowCameraSettings::height).Method("Apply", &FollowCameraSettings::Apply);
  Checked(settings, "distance", &FollowCameraSettings::distance);
}

// Covers the agent and the target marker. `destination` is a property because SetDestination also
// marks that there is a path; a plain field would store a point the agent never sets off for.
void RegisterNavigation(Registry& r) {
  auto agent = r.Behaviour<NavAgent>("NavAgent");
  Enabled(agent);
  agent.Field("isStopped", &NavAgent::isStopped)
      .Field("followGround", &NavAgent::followGround)
      .Field("baseOffset", &NavAgent::baseOffset)
      .Field("groundLayers", &NavAgent::groundLayers)
      .Property("destination", &NavAgent::destination, &NavAgent::SetDestination)
      .Method("ResetPath", &NavAgent::ResetPath);
  // Zero passes for all four. NavAgent::Plan raises an acceleration below 0.001 to that value, and
  // a speed of zero brings the agent to rest while it still turns towards its destination.
  CheckedAll(agent, {{"speed", &NavAgent::speed},
                     {"angularSpeed", &NavAgent::angularSpeed},
                     {"acceleration", &NavAgent::acceleration},
                     {"stoppingDistance", &NavAgent::stoppingDistance}});

  auto target = r.Behaviour<NavTarget>("NavTarget");
  Enabled(target);
  target.Field("target", &NavTarget::target);
}

// Covers the map and its markers. A marker's map position and distance are left out, since
// MiniMap::LateUpdate overwrites them; a scene gives just the settings.
void RegisterMap(Registry& r) {
  auto map = r.Behaviour<MiniMap>("MiniMap");
  Enabled(map);
  map.Field("target", &MiniMap::target)
      .Field("rotateWithTarget", &MiniMap::rotateWithTarget)
      .Field("size", &MiniMap::size)
      .Field("iconSize", &MiniMap::iconSize)
      .Field("targetIcon", &MiniMap::targetIcon)
      .Method("SetTarget", &MiniMap::SetTarget);
  // Zoom multiplies every offset, so zero would pile all markers onto the centre and a negative
  // value would turn the map by 180 degrees.
  Checked(map, "zoom", &MiniMap::zoom, true);

  auto marker = r.Behaviour<MiniMapMarker>("MiniMapMarker");
  Enabled(marker);
  // Visibility goes through its accessors because the flag is private. SetVisible is registered as
  // a method too, so it can be called by name as well as set as a value.
  marker.Field("icon", &MiniMapMarker::icon)
      .Field("color", &MiniMapMarker::color)
      .Field("keepOnEdge", &MiniMapMarker::keepOnEdge)
      .Property("visible", &MiniMapMarker::visible, &MiniMapMarker::SetVisible)
      .Method("SetVisible", &MiniMapMarker::SetVisible);
}

}  // namespace

// All groups go into the same registry; a new vehicle component needs its entry in one of these
// functions.
void RegisterVehicles(Registry& r) {
  RegisterCar(r);
  RegisterBike(r);
  RegisterCameras(r);
  RegisterNavigation(r);
  RegisterMap(r);
}

}  // namespace engine
