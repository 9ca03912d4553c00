#include "GameplayFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/vehicles/CarController.h"
#include "engine/vehicles/Pedal.h"
#include "game/gameplay/controlshide.h"
#include "game/gameplay/controlshift.h"
#include "game/vehicles/shipconrols.h"
#include "game/vehicles/toopcontrol.h"

namespace game::test {
namespace {

using engine::Mathf;

// Each group comes back at the size the scene lays it out at (one, in the fixture), so none grows over the
// buttons beside it.
TEST_F(Gameplay, CannonSwitchAndBackRestoresTheSteeringGroupsAtTheScalesTheyRestAt) {
  Start(1);
  auto* shift = Obj("ShipControls")->GetComponent<controlshift>();
  shift->toop1();
  EXPECT_EQ(state().i, 2);
  EXPECT_TRUE(Kinematic("ship"));
  for (const char* id : {"c0", "c1", "c2", "c3"}) EXPECT_EQ(ScaleOf(id), 0) << id;
  EXPECT_FLOAT_EQ(ById("lever")->GetComponent<engine::Slider>()->value(), 0.35f);
  auto* car = ById("ship")->GetComponent<engine::CarController>();
  EXPECT_EQ(car->maxEngineSoundVolume, 0);
  EXPECT_TRUE(ById("cannonControls")->activeSelf());
  shift->ship1();
  EXPECT_EQ(state().i, 1);
  EXPECT_FALSE(Kinematic("ship"));
  EXPECT_EQ(ScaleOf("c0"), 1);
  EXPECT_EQ(ScaleOf("c1"), 1);
  EXPECT_EQ(ScaleOf("c2"), 1);
  EXPECT_EQ(ScaleOf("c3"), 1);
  EXPECT_FLOAT_EQ(car->maxEngineSoundVolume, 0.85f);
  EXPECT_FLOAT_EQ(car->minEngineSoundVolume, 0.05f) << "the hum is louder at speed than at rest";
  EXPECT_FLOAT_EQ(car->minEngineSoundPitch, 0.75f);
  EXPECT_EQ(ById("barrel")->transform().localPosition(), Vector3(-1881, 6.37f, 474));
}

struct LeverCase {
  float value;
  float frameCap;  // after a frame: the per-frame step's cap
  float leverCap;  // right after Forwad
  float leverAfter;
  bool gas;
};

TEST_F(Gameplay, LeverStepsCapTheSpeedAndPressThePedals) {
  Start(1);
  auto* controls = ById("ship")->GetComponent<shipconrols>();
  auto* lever = ById("lever")->GetComponent<engine::Slider>();
  auto* car = ById("ship")->GetComponent<engine::CarController>();
  auto* gas = Obj("Gas")->GetComponent<engine::Pedal>();
  auto* brake = Obj("Brake")->GetComponent<engine::Pedal>();
  const LeverCase cases[] = {
      {0.6f, 60, 70, 0.6f, true},    // the two steps disagree; the frame's 60 wins next frame
      {0.4f, 30, 30, 0.4f, true},    //
      {0.2f, 20, 20, 0.2f, false},   //
      {0.05f, 20, 20, 0.1f, false},  // below 0.1 snaps back to 0.1 and brakes
      {0.9f, 70, 70, 0.75f, true},   // snaps to 0.75, where the frame step changes no cap
  };
  for (const auto& c : cases) {
    lever->SetValue(c.value);
    controls->Forwad();
    EXPECT_FLOAT_EQ(car->maxspeed, c.leverCap) << c.value;
    EXPECT_FLOAT_EQ(lever->value(), c.leverAfter) << c.value;
    EXPECT_EQ(gas->pressed, c.gas) << c.value;
    EXPECT_EQ(brake->pressed, !c.gas) << c.value;
    world.Step(1, kDt);
    EXPECT_FLOAT_EQ(car->maxspeed, c.frameCap) << c.value;
  }
  lever->SetValue(0.35f);
  gas->pressed = true;
  world.Step(1, kDt);
  EXPECT_FALSE(gas->pressed) << "neutral stops the craft";
  EXPECT_NEAR(car->speed(), 0, 1e-3);
}

TEST_F(Gameplay, AimingUpForTenSecondsTiltsTheBarrelTenDegrees) {
  Start(1);
  auto* aim = Obj("ShipControls")->GetComponent<toopcontrol>();
  aim->up();
  world.StepSeconds(10, kDt);
  aim->stop();
  world.StepSeconds(2, kDt);
  EXPECT_NEAR(Mathf::DeltaAngle(0, ById("barrel")->transform().localEulerAngles().x), -10, 0.05);
  aim->left();
  world.StepSeconds(5, kDt);
  aim->stop();
  EXPECT_NEAR(Mathf::DeltaAngle(0, ById("barrel")->transform().localEulerAngles().y), 5, 0.05);
  EXPECT_NEAR(Mathf::DeltaAngle(0, ById("barrel")->transform().localEulerAngles().x), -10, 0.05);
}

TEST_F(Gameplay, LevelTwoHandOverFadesSwapsTheCraftAndLeavesAudioPaused) {
  Start(2);
  auto* hide = Obj("GamePlay")->GetComponent<controlshide>();
  auto* fade = ById("fade")->GetComponent<engine::Image>();
  // Fine frames, so that each fade step ends on its own frame: ten of 0.15 s, a second of black, ten of 0.1
  // s.
  constexpr float kFine = 0.01f;
  hide->fire();
  world.Step(1, kFine);
  EXPECT_TRUE(ById("fire2")->activeSelf());
  world.StepSeconds(1.0, kFine);  // fad after 1 s
  EXPECT_FALSE(ById("shipModel")->activeSelf());
  EXPECT_TRUE(engine::AudioListener::pause());
  world.StepSeconds(0.755, kFine);  // five steps of 0.15 s
  EXPECT_NEAR(fade->color.a, 0.5f, 1e-4);
  world.StepSeconds(0.75 + 1.01, kFine);  // black, then one second of black
  EXPECT_FALSE(ById("ship")->activeSelf());
  world.StepSeconds(1.05, kFine);  // ten steps of 0.1 s back
  EXPECT_FALSE(ById("fade")->activeSelf());
  EXPECT_TRUE(state().FadeProcess);
  EXPECT_TRUE(ById("handover")->activeSelf());
  world.StepSeconds(4.05, kFine);
  EXPECT_FALSE(ById("handover")->activeSelf());
  EXPECT_EQ(state().cars, 1);
  EXPECT_TRUE(ById("boat2")->activeSelf());
  EXPECT_TRUE(ById("arrow1")->activeSelf());
  EXPECT_TRUE(engine::AudioListener::pause()) << "level 2 keeps the game's audio paused";
  EXPECT_EQ(ScaleOf("c2"), 1);
  EXPECT_EQ(ScaleOf("c3"), 1) << "the controls come back at the scales they rest at";
}

TEST_F(Gameplay, LevelElevenHandOverResumesTheAudio) {
  Start(11);
  auto* hide = Obj("GamePlay")->GetComponent<controlshide>();
  hide->fad();
  world.StepSeconds(8, kDt);
  EXPECT_EQ(state().cars, 1);
  EXPECT_TRUE(ById("arrow3")->activeSelf());
  EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(Gameplay, GoalHandOverWhilePausedWaitsAndAfterTimeOutShowsTimeOver) {
  Start(1);
  auto* hide = Obj("GamePlay")->GetComponent<controlshide>();
  state().time = true;
  state().check1 = 1;
  hide->wait();
  EXPECT_TRUE(state().timeover) << "a late goal after the time ran out shows the time-over dialog";
  EXPECT_FALSE(controller().win);
}

}  // namespace
}  // namespace game::test
