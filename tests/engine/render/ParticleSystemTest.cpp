/*
 * Runs particle systems through the simulated time of a TestWorld and checks how many particles
 * live, what the playback state says and where particles go. A spawned system plays at once, so
 * tests that need their settings in place before the first particle call Stop(true), set the
 * fields and then call Play(). Where no rate is set, the expected counts rest on a default of ten
 * particles per second. The range checks go through the registry's field readers instead, since a
 * direct assignment to a field is not checked.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

// One row of the emission table: the settings, the seconds to run and the particles alive at the
// end. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct EmissionCase {
  const char* name;
  float rate;
  float lifetime;
  int maxParticles;
  double seconds;
  int expected;
};

class ParticleEmission : public ::testing::TestWithParam<EmissionCase> {
 protected:
  TestWorld world;
};

TEST_P(ParticleEmission, CountFollowsRateLifetimeAndCap) {
  const EmissionCase& c = GetParam();
  ParticleSystem* ps = world.Spawn<ParticleSystem>("smoke");
  ps->rateOverTime = c.rate;
  ps->startLifetime = c.lifetime;
  ps->maxParticles = c.maxParticles;
  world.StepSeconds(c.seconds);
  EXPECT_EQ(ps->particleCount(), c.expected);
}

// In ShortLivesSettle a particle leaves every 0.1 s, so after 3 s the ages are 0, 0.1 and so on up
// to 0.5: six of them. A lifetime of 0.55 lies between two ages, so small rounding errors in the
// time cannot change the count.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleEmission,
                         ::testing::Values(EmissionCase{"TenPerSecondForOneSecond", 10, 5, 1000, 1.0, 10},
                                           EmissionCase{"ThirtyPerSecondForHalfASecond", 30, 5, 1000, 0.5,
                                                        15},
                                           // Each particle lives 0.55 s: only the last six emitted are left.
                                           EmissionCase{"ShortLivesSettle", 10, 0.55f, 1000, 3.0, 6},
                                           EmissionCase{"CappedByMaxParticles", 100, 5, 7, 1.0, 7},
                                           EmissionCase{"NoRateNoParticles", 0, 5, 1000, 2.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rate far past what a frame can emit fills the system to its cap in one frame and no more.
TEST(ParticleSystemPlayback, AHugeRateEmitsNoMoreThanTheCapInAFrame) {
  TestWorld world;
  ParticleSystem* ps = world.Spawn<ParticleSystem>("flare");
  // Even times one frame's length this is far more than an int can hold, so the cap has to apply
  // before the number becomes a count.
  ps->rateOverTime = 1e20f;
  ps->maxParticles = 50;
  world.Step();
  EXPECT_EQ(ps->particleCount(), 50);
  world.Step();
  EXPECT_EQ(ps->particleCount(), 50);
}

// The scene fields that size a system are refused out of range, before Play reserves room for them.
TEST(ParticleSystemFields, CountAndRateHaveRanges) {
  TestWorld world;
  ParticleSystem* ps = world.Spawn<ParticleSystem>("flare");
  AssetContext ctx{world.dataDir()};
  const TypeInfo* type = Registry::Instance().Find(typeid(ParticleSystem));
  ASSERT_NE(type, nullptr);
  struct Case {
    const char* field;
    nlohmann::json value;
    const char* error;  // nullptr: accepted
  };
  const Case cases[] = {
      {"maxParticles", 2147483647, "maxParticles must be from 0 to 100000"},
      {"maxParticles", -1, "maxParticles must be from 0 to 100000"},
      {"maxParticles", 100000, nullptr},
      {"rateOverTime", 1e20, "rateOverTime must be from 0 to 100000 per second"},
      {"rateOverTime", -0.5, "rateOverTime must be from 0 to 100000 per second"},
      {"rateOverTime", 250.5, nullptr},
  };
  for (const Case& c : cases) {
    // Stays empty when the reader accepts the value, which is what the rows without an error
    // compare with.
    std::string error;
    try {
      type->FindField(c.field)->read(*ps, c.value, ctx);
    } catch (const FieldError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error ? c.error : "") << c.field << " " << c.value;
  }
  // The accepted row is the last one for each field, so its value must be the one stored. 100000
  // itself is still within the range.
  EXPECT_EQ(ps->maxParticles, 100000);
  EXPECT_EQ(ps->rateOverTime, 250.5f);
}

TEST(ParticleSystemPlayback, StopEndsEmissionAndTheRestDieOut) {
  TestWorld world;
  ParticleSystem* ps = world.Spawn<ParticleSystem>("spray");
  ps->startLifetime = 1;
  world.StepSeconds(1.0);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  const int before = ps->particleCount();
  world.StepSeconds(0.5);
  EXPECT_LT(ps->particleCount(), before);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_TRUE(ps->IsAlive());
  // Now 1.1 s after Stop(), longer than the lifetime of 1 s, so even the youngest particle is
  // gone.
  world.StepSeconds(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  world.StepSeconds(0.5);
  // With true the living particles go at once: the count is zero without another step.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemPlayback, OneShotEmitsForItsDurationAndPlaysUntilTheLastDies) {
  TestWorld world;
  ParticleSystem* ps = world.Spawn<ParticleSystem>("burst");
  ps->Stop(true);
  ps->loop = false;
  ps->duration = 1;
  ps->startLifetime = 0.5f;
  ps->rateOverTime = 20;
  ps->Play();
  world.StepSeconds(1.0);
  // Emission ends with the duration of 1 s, but the last particles live up to 0.5 s longer, and
  // the system counts as playing until they are gone.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  world.StepSeconds(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystemPlayback, PauseAndTimeScaleFreezeItUnlessItRunsOnRealTime) {
  TestWorld world;
  ParticleSystem* game = world.Spawn<ParticleSystem>("game");
  ParticleSystem* real = world.Spawn<ParticleSystem>("real");
  real->useUnscaledTime = true;
  ParticleSystem* paused = world.Spawn<ParticleSystem>("paused");
  world.StepSeconds(0.5);
  paused->Pause();
  Time::timeScale = 0;
  world.StepSeconds(1.0);
  // Put back before the last part, where the paused system needs scaled time to move on again.
  Time::timeScale = 1;
  // At ten per second: game ran 0.5 s and then stood still, giving 5; real also ran through the
  // frozen second, 1.5 s in all, giving 15.
  EXPECT_EQ(game->particleCount(), 5);
  EXPECT_EQ(real->particleCount(), 15);
  EXPECT_EQ(paused->particleCount(), 5);
  paused->Play();
  world.StepSeconds(0.5);
  // 5 from before the pause and 5 from the last half second: the paused time is not caught up.
  EXPECT_EQ(paused->particleCount(), 10);
}

TEST(ParticleSystemPlayback, TheSameSeedGivesTheSameParticles) {
  // Each run has a world of its own, so nothing but the seed differs between runs. The seed is set
  // while the system is stopped and empty, before the first particle draws on it.
  auto run = [](int seed) {
    TestWorld world;
    ParticleSystem* ps = world.Spawn<ParticleSystem>("spray");
    ps->Stop(true);
    ps->randomSeed = seed;
    ps->gravityModifier = 1;
    ps->transform().SetRotation(Quaternion::Euler(-60, 30, 0));
    ps->Play();
    world.StepSeconds(2.0);
    std::vector<Vector3> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    return out;
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 20u);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
    EXPECT_EQ(a[i].z, b[i].z);
  }
  EXPECT_NE(a[0].x, c[0].x);
}

TEST(ParticleSystemPlayback, ParticlesLeaveIntoTheConeAndFallWithGravity) {
  TestWorld world;
  ParticleSystem* ps = world.Spawn<ParticleSystem>("fountain");
  ps->Stop(true);
  ps->transform().SetRotation(Quaternion::Euler(-90, 0, 0));  // forward is up
  ps->shapeAngle = 10;
  ps->Play();
  world.StepSeconds(0.2);
  ASSERT_EQ(ps->particleCount(), 2);
  for (const auto& p : ps->particles())
    EXPECT_GT(Vector3::Dot(p.velocity.normalized(), Vector3::up()), std::cos(10 * Mathf::Deg2Rad) - 1e-4f);
  ps->gravityModifier = 1;
  const float vy = ps->particles()[0].velocity.y;
  // Particle 0 is at most about 0.7 s old after this step, so index 0 still means the same
  // particle. Half a second of gravity takes 9.81 * 0.5 = 4.905 from its upward speed.
  world.StepSeconds(0.5);
  EXPECT_NEAR(ps->particles()[0].velocity.y, vy - 9.81f * 0.5f, 1e-2f);
}

}  // namespace
}  // namespace engine::test
