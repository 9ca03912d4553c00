#include "app/MilkRunPilot.h"

#include <algorithm>
#include <cmath>

#include "app/SceneQuery.h"
#include "app/Steering.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/GameManager.h"

namespace app {

namespace {

// Degrees off the target that start a turn and that end it.
constexpr float kTurnAt = 3;
constexpr float kStraightAt = 1;
// Close in, only the stop matters.
constexpr float kStopSteering = 2.5f;
// The forks reach this far ahead of the lifter's middle: it stops this far short of the pallet.
constexpr float kForkReach = 2.3f;
// A route point counts as passed this close, metres.
constexpr float kPassed = 6;
// Frames the raise button is held: the forks are half way up by then, and the pallet long aboard.
constexpr int kRaiseFrames = 40;
// Frames between taps of the hook button while the hook has not caught.
constexpr int kHookRetryFrames = 30;

float Speed(const engine::GameObject& vehicle) {
  const auto* body = vehicle.GetComponent<engine::Rigidbody>();
  const engine::Vector3 v = body ? body->velocity() : engine::Vector3::zero();
  return std::hypot(v.x, v.z);
}

}  // namespace

bool MilkRunPilot::Find() {
  lifter_ = SceneQuery::FindIncludingInactive("Lifter9");
  tractor_ = SceneQuery::FindIncludingInactive("Tractor9");
  stand_ = SceneQuery::FindIncludingInactive("PalletStand");
  forkLoad_ = SceneQuery::FindIncludingInactive("PalletOnForks");
  if (!tractor_ || !stand_ || !forkLoad_) lifter_ = {};
  next_ = 0;
  raiseFrames_ = 0;
  hookFrames_ = 0;
  return active();
}

bool MilkRunPilot::Drives(const engine::GameObject* vehicle) const {
  return active() && vehicle && (vehicle == lifter_.get() || vehicle == tractor_.get());
}

MilkRunPilot::Command MilkRunPilot::Next(const engine::GameObject& vehicle) {
  if (&vehicle == lifter_.get()) return Lifter(vehicle);
  if (&vehicle == tractor_.get()) return Tractor(vehicle);
  return {};
}

ParkPilot::Command MilkRunPilot::Toward(const engine::GameObject& vehicle, const engine::GameObject& target,
                                        bool stop) {
  const engine::Vector3 aim = target.transform().position();
  return Toward(vehicle, aim, stop, FlatDistance(vehicle.transform().position(), aim));
}

ParkPilot::Command MilkRunPilot::Toward(const engine::GameObject& vehicle, const engine::Vector3& aim,
                                        bool stop, float d) {
  ParkPilot::Command c;
  const engine::Vector3 at = vehicle.transform().position();
  const engine::Vector3 to = aim - at;
  const float off = HeadingError(vehicle.transform().forward(), to);
  steering_ = !stop || d > kStopSteering ? SteerPedal(steering_, off, kTurnAt, kStraightAt) : 0;
  c.steer = steering_;
  float wanted = stop ? std::min(kCruise, kSlowing * std::max(d, 0.0f)) : kCruise;
  // Slower into a turn, so that it is made within the yard.
  wanted *= std::max(0.35f, std::cos(std::min(std::fabs(off), 80.0f) * engine::Mathf::Deg2Rad));
  if (stop && d < 0.4f) wanted = 0;
  const float speed = Speed(vehicle);
  c.throttle = ParkPilot::Throttle(speed, wanted);
  return c;
}

MilkRunPilot::Command MilkRunPilot::Lifter(const engine::GameObject& lifter) {
  Command c;
  if (!forkLoad_->activeInHierarchy()) {
    // Up to the pallet, the forks under it, then up with them.
    const float gap =
        FlatDistance(lifter.transform().position(), stand_->transform().position()) - kForkReach;
    if (gap > 0.3f || Speed(lifter) > 0.3f) {
      c.drive = Toward(lifter, *stand_, true);
      if (gap <= 0.3f) c.drive.throttle = -1;
      return c;
    }
    c.drive.throttle = -1;
    c.raise = true;
    return c;
  }
  if (raiseFrames_ < kRaiseFrames) {
    ++raiseFrames_;
    c.drive.throttle = -1;
    c.raise = true;
    return c;
  }
  // The pallet is aboard: into the bay at the flatbed's side, and held there until it counts.
  engine::GameObject* bay = engine::GameObject::Find("ParkingPoint9");
  if (!bay) {
    c.drive.throttle = -1;
    return c;
  }
  c.drive = Toward(lifter, *bay, true);
  return c;
}

MilkRunPilot::Command MilkRunPilot::Tractor(const engine::GameObject& tractor) {
  Command c;
  const game::GameManager& g = game::GameManager::Instance();
  if (g.i != 3) {
    // Hitched first: the drawbar's end is right behind it. The hook button is tapped (pressed one frame, let
    // go the next), and again now and then until the hook has caught.
    c.drive.throttle = -1;
    c.hook = hookFrames_++ % kHookRetryFrames == 0;
    return c;
  }
  engine::GameObject* route = engine::GameObject::Find("TowRoute");
  const size_t points = route ? route->children().size() : 0;
  while (next_ < points && FlatDistance(tractor.transform().position(),
                                        route->children()[next_]->transform().position()) < kPassed)
    ++next_;
  if (next_ < points) {
    c.drive = Toward(tractor, *route->children()[next_], false);
    return c;
  }
  // The flatbed is what has to stand in the bay: the tractor heads for the point a drawbar's length beyond
  // it, straight on along the road, and stops when the flatbed is on the bay's middle.
  engine::GameObject* bay = engine::GameObject::Find("ParkingPoint9Creamery");
  engine::GameObject* flatbed = engine::GameObject::Find("LoadedFlatbed");
  if (!bay || !flatbed || !points) {
    c.drive.throttle = -1;
    return c;
  }
  const engine::Vector3 middle = bay->transform().position();
  engine::Vector3 road = middle - route->children()[points - 1]->transform().position();
  road.y = 0;
  road = road.normalized();
  const float behind = FlatDistance(tractor.transform().position(), flatbed->transform().position());
  const float toGo = engine::Vector3::Dot(middle - flatbed->transform().position(), road);
  c.drive = Toward(tractor, middle + road * behind, true, toGo);
  return c;
}

}  // namespace app
