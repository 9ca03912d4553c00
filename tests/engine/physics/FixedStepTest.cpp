#include "PhysicsKit.h"

namespace engine::test {

namespace {

class StepCounter : public Behaviour {
 public:
  int fixedUpdates = 0;
  void FixedUpdate() override { ++fixedUpdates; }
};

struct StepCase {
  float frame;
  float scale;
  int steps;  // after ten frames, at 0.03 s a step
};

class FixedSteps : public PhysicsTest, public ::testing::WithParamInterface<StepCase> {};

}  // namespace

TEST_P(FixedSteps, TenFramesRunTheStepsTheirScaledTimeHolds) {
  const StepCase& c = GetParam();
  auto* counter = world.Spawn<StepCounter>("Counter");
  GameObject* crate = Box("Crate", {0, 100, 0}, {1, 1, 1}, Kind::Dynamic);
  world.Step(1, 0);  // Start runs; no time passes
  Time::timeScale = c.scale;
  world.Step(10, c.frame);
  EXPECT_EQ(PhysicsStep(), c.steps);
  EXPECT_EQ(counter->fixedUpdates, c.steps);
  // Each step is a whole fixed step of physics, whatever the frame time.
  EXPECT_NEAR(crate->GetComponent<Rigidbody>()->velocity().y, -9.81f * kDt * static_cast<float>(c.steps),
              1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndScales, FixedSteps,
                         ::testing::Values(StepCase{0.03f, 1, 10}, StepCase{0.03f, 0.5f, 5},
                                           StepCase{0.03f, 0, 0}, StepCase{0.016f, 1, 5},
                                           StepCase{0.016f, 0.5f, 2}, StepCase{0.016f, 0, 0},
                                           StepCase{0.1f, 1, 33}, StepCase{0.1f, 0.5f, 16},
                                           StepCase{0.1f, 0, 0}),
                         [](const auto& info) {
                           return "Frame" + std::to_string(static_cast<int>(info.param.frame * 1000)) +
                                  "Scale" + std::to_string(static_cast<int>(info.param.scale * 10));
                         });

TEST_F(PhysicsTest, LongFramesAreCutToMaximumDeltaTime) {
  world.Step(1, 0);
  // 2 s of real time count as a third of a second: eleven steps of 0.03, not sixty-six.
  world.Step(1, 2.0f);
  EXPECT_EQ(PhysicsStep(), 11);
  Time::maximumDeltaTime = 0.1f;
  world.Step(1, 2.0f);
  EXPECT_EQ(PhysicsStep(), 11 + 3);
}

}  // namespace engine::test
