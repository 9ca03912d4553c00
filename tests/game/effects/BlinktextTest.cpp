/*
 * Steps a label through its colour cycle and compares the text's colour at chosen moments, with
 * the shared blink flag in GameManager as the switch. The text is put on the label before
 * Blinktext, and the flag is raised before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/SpriteTextMesh.h"
#include "game/effects/Blinktext.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {
namespace {

using engine::Color;
using engine::SpriteTextMesh;

TEST(Blinktext, BlinksRedAndWhiteTwoSecondsEachWhileTheCountdownBlinks) {
  engine::TestWorld world(Register);
  GameManager::Instance().blink = true;
  engine::GameObject* label = world.Create("TimerText");
  auto* text = world.Add<SpriteTextMesh>(label);
  world.Add<Blinktext>(label);
  world.Step(1, 0.1f);
  EXPECT_EQ(text->color, Color::red());
  world.StepSeconds(2.05, 0.1f);
  EXPECT_EQ(text->color, Color::white());
  world.StepSeconds(2.0, 0.1f);
  EXPECT_EQ(text->color, Color::red()) << "the next cycle";
  // The flag drops just after a red phase has begun, so four seconds let that red and the
  // following white run out.
  GameManager::Instance().blink = false;
  world.StepSeconds(4.0, 0.1f);
  EXPECT_EQ(text->color, Color::white()) << "the blinking ends with the cycle";
}

TEST(Blinktext, ATextTakenOffItsObjectDuringAWaitIsLeftAlone) {
  engine::TestWorld world(Register);
  GameManager::Instance().blink = true;
  engine::GameObject* label = world.Create("TimerText");
  auto* text = world.Add<SpriteTextMesh>(label);
  world.Add<Blinktext>(label);
  world.Step(1, 0.1f);
  ASSERT_EQ(text->color, Color::red());
  // Destroy is deferred, so the step that follows lets the text really go while the blinker is
  // still waiting.
  engine::Destroy(text);
  world.Step(1, 0.1f);
  // Under the sanitizers, a plain pointer kept across the wait would be written to after it was freed.
  world.StepSeconds(4.5, 0.1f);
  EXPECT_EQ(label->GetComponent<SpriteTextMesh>(), nullptr);
  GameManager::Instance().blink = false;
}

}  // namespace
}  // namespace game::test
