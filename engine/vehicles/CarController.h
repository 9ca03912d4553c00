#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/vehicles/ArcadeDrive.h"

namespace engine {

class AudioSource;
class Pedal;
class Rigidbody;

/// What carries a craft: wheels on the ground or a hull in the water.
enum class CraftKind { Land, Boat };

template <>
struct EnumNames<CraftKind> {
  static constexpr std::array<std::pair<std::string_view, CraftKind>, 2> values{{
      {"Land", CraftKind::Land},
      {"Boat", CraftKind::Boat},
  }};
};

/// Drives the craft on its object (which has a Rigidbody) with arcade handling: the on-screen pedals "Gas",
/// "Brake", "Left" and "Right" (or the inputs code gives it) push it along its heading up to `maxspeed`,
/// brake it to a stop, and turn it. Land craft ride on ray-tested wheel points at a ride height; boats float
/// on a WaterVolume and are held upright. The engine, brake and crash sounds follow the speed every frame.
///
/// Speeds (`maxspeed`, `speed()`, `SetSpeed`) are in km/h; handling rates are in metres and seconds. On water
/// the water's drag takes its share after the drive in each step, so a boat runs a little under its cap, and
/// well under it when its `acceleration` is weak against that drag.
class CarController : public Behaviour {
 public:
  CraftKind kind = CraftKind::Land;
  float maxspeed = 60;         ///< Top speed, km/h; the craft never goes faster forwards.
  float maxReverseSpeed = 15;  ///< Top speed backwards, km/h (never more than `maxspeed`).
  bool reverseGear = false;    ///< Gas drives backwards.
  bool usePedals = true;       ///< Off for craft that only code drives.
  /// The objects whose pedals drive this craft: a land vehicle can have its own gas and brake on screen
  /// while the ship's lever works the shared "Gas" and "Brake".
  std::string gasPedal = "Gas";
  std::string brakePedal = "Brake";
  std::string leftPedal = "Left";
  std::string rightPedal = "Right";

  float acceleration = 5;          ///< m/s^2 at full gas.
  float brakeForce = 12;           ///< Deceleration at full brake, m/s^2.
  float coastDeceleration = 1.5f;  ///< Slowing with neither pedal, m/s^2.
  float steerRate = 45;            ///< Degrees per second of turn at full lock.
  float fullSteerSpeed =
      20;  ///< km/h from which a land craft has its whole turn rate (it is proportional below).
  float slowSteerShare = 0.4f;  ///< Boats: share of the turn rate they keep when slow or still.
  float grip = 6;               ///< Per second: how fast sideways sliding dies out.

  /// Wheel points in the craft's space (at the bottom of the body), where the ground is ray-tested.
  std::vector<Vector3> wheels{{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
  float rideHeight = 0.4f;           ///< Wheel points above the ground at rest, m.
  float suspensionTravel = 0.4f;     ///< How far below the ride height the ground still carries a wheel, m.
  float suspensionFrequency = 1.5f;  ///< Hz.
  float suspensionDamping = 1;       ///< Share of critical damping.
  int groundLayers = Physics::kDefaultRaycastLayers;
  float uprightStrength = 8;  ///< Boats: pull back to level per radian of tilt, 1/s^2.
  float tiltDamping = 4;      ///< Boats: damping of roll and pitch, 1/s.
  float heaveDamping = 0;     ///< Boats: damping of the rise and fall while afloat, 1/s.

  Ref<AudioSource> engineSound;  ///< Volume and pitch rise from the minimum to the maximum with speed.
  Ref<AudioSource> brakeSound;   ///< Louder the faster the craft is braked.
  Ref<AudioSource> crashSound;   ///< Played at a hard contact, louder the harder it was.
  float maxBrakeSoundVolume = 0.2f;
  float maxCrashSoundVolume = 0.5f;
  float maxEngineSoundPitch = 2;
  float maxEngineSoundVolume = 0.9f;
  float minEngineSoundVolume = 0.3f;
  float minEngineSoundPitch = 0.75f;
  float crashSpeed = 8;  ///< Impact speed (m/s) of a crash at full volume; a tenth of it is no crash at all.

  CarController() = default;
  /// Copies the settings; the copy finds its own body and pedals and has no input override.
  CarController(const CarController& other) = default;

  /// Finds the body and the pedals.
  void Start() override;
  /// Applies the sound settings to the sources.
  void Update() override;
  /// Drives the body; a kinematic or missing body is left alone.
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  /// Current speed along the heading, km/h, never negative (backing up reads as a speed too).
  float speed() const;
  /// The same with its sign: negative while moving backwards.
  float signedSpeed() const;
  /// Sets the body's velocity to `kmh` along the heading (sideways sliding goes, falling stays). Nothing
  /// without a dynamic body.
  void SetSpeed(float kmh);

  /// Drives from these inputs instead of the pedals until cleared: throttle 0..1, steer -1..1, brake 0..1.
  void SetInputOverride(float throttle, float steer, float brake);
  void ClearInputOverride();
  bool hasInputOverride() const { return live_.overridden; }
  /// The inputs of the last fixed step.
  float throttle() const { return live_.input.throttle; }
  float brake() const { return live_.input.brake; }
  float steer() const { return live_.input.steer; }
  /// A wheel touched the ground (or the water carried the boat) in the last fixed step.
  bool grounded() const { return live_.drive.grounded(); }

  /// Looks the pedal objects up again (for pedals that were inactive when the craft started).
  void RefreshPedals();

 private:
  // Run-time state: a copy starts from scratch.
  struct Live {
    Ref<Rigidbody> body;
    std::array<Ref<Pedal>, 4> pedals;
    std::array<bool, 4> pedalFound{};
    bool overridden = false;
    ArcadeDrive::Input overrideInput;
    ArcadeDrive::Input input;
    ArcadeDrive drive;
    float crashStrength = 0;
  };
  Rigidbody* Body();
  const std::string& PedalName(size_t slot) const;
  void ReadPedals(ArcadeDrive::Input& in);

  ResetOnCopy<Live> live_;
};

}  // namespace engine
