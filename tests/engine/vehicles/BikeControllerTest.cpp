/*
 * Rides a bike through timed runs of frames and checks its speed, tilt, heading, braking and
 * reversing. Each test lays the ground, builds the bike through the shared helper, writes the
 * control fields directly and steps frames before it reads currentSpeed or the transform.
 */
#include <algorithm>
#include <cmath>

#include "VehicleKit.h"
#include "engine/vehicles/BikeController.h"

namespace engine::test {
namespace {

class BikeTest : public VehicleTest {
 protected:
  // The box is 1.2 high with its centre 0.6 up, so its underside lies at the object's origin,
  // which then starts rideHeight above y = 0.
  BikeController* Bike() {
    GameObject* o = world.Create("Rider");
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({0.5f, 1.2f, 1.8f});
    box->SetCenter({0, 0.6f, 0});
    auto* bike = o->AddComponent<BikeController>();
    o->transform().SetPosition({0, bike->rideHeight, 0});
    o->AddComponent<Rigidbody>()->SetMass(200);
    return bike;
  }
};

TEST_F(BikeTest, ThrottleRidesUpToTheSpeedLimitAndStaysUprightInTurns) {
  Ground();
  BikeController* bike = Bike();
  bike->enginePower = 30;
  bike->forwardSpeedLimit = 45;
  bike->forwardThrottle = 1.1f;  // riders push a little past full
  float fastest = 0;
  for (int f = 0; f < FramesFor(6); ++f) {
    Frames(1);
    // Kept frame by frame, since a short overshoot would be gone from the final reading.
    fastest = std::max(fastest, bike->currentSpeed);
  }
  EXPECT_LE(fastest, 45 + 1e-3f);
  EXPECT_GT(bike->currentSpeed, 44.9f);
  bike->steering = -1;
  float worstTilt = 0;
  for (int f = 0; f < FramesFor(1); ++f) {
    Frames(1);
    worstTilt = std::max(worstTilt, Vector3::Angle(bike->transform().up(), Vector3::up()));
  }
  EXPECT_LT(worstTilt, 3);
  // DeltaAngle runs from the yaw to 0, so a left turn of r degrees, yaw 360 - r, comes out as +r.
  EXPECT_NEAR(Mathf::DeltaAngle(bike->transform().eulerAngles().y, 0), bike->steerRate, 3) << "turned left";
}

TEST_F(BikeTest, BackThrottleBrakesToAStopThenReverses) {
  // The brake pedal writes the back throttle as a negative number.
  Ground();
  BikeController* bike = Bike();
  bike->forwardThrottle = 1;
  Frames(FramesFor(3));
  ASSERT_GT(bike->currentSpeed, 49.9f);
  bike->forwardThrottle = 0;
  bike->backwardThrottle = -1;
  const float z = bike->transform().position().z;
  Frames(FramesFor(0.5f));
  // Half a second of braking from 50 takes off half of brakePower.
  EXPECT_NEAR(bike->currentSpeed, 50 - bike->brakePower * 0.5f, 1);
  EXPECT_GT(bike->transform().position().z, z) << "still rolling forwards while braking";
  Frames(FramesFor(4));
  const Rigidbody& rb = *bike->GetComponent<Rigidbody>();
  EXPECT_LT(Vector3::Dot(rb.velocity(), bike->transform().forward()), -2);
  EXPECT_LE(bike->currentSpeed, bike->backwardSpeedLimit + 1e-3f);
}

TEST_F(BikeTest, ShiftPullsHarder) {
  Ground();
  BikeController* plain = Bike();
  plain->forwardThrottle = 1;
  Frames(FramesFor(1));
  const float without = plain->currentSpeed;
  // Clears the starting spot, so the second bike sets off under the same conditions.
  DestroyImmediate(&plain->gameObject());
  BikeController* shifted = Bike();
  shifted->forwardThrottle = 1;
  shifted->shift = true;
  Frames(FramesFor(1));
  EXPECT_GT(shifted->currentSpeed, without * 1.3f);
}

}  // namespace
}  // namespace engine::test
