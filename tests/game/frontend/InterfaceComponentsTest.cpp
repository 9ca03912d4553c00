/*
 * Checks small interface components on objects made in code: slider labels that turn a number into
 * text, panels that ease towards a resting place, and a name entry that stores its text before the
 * game scene loads. These tests run a frame after adding a component, so its start has happened
 * before its methods are called. The full-screen key is tested in real scenes instead, across a
 * scene change.
 */
#include "FrontEndFixture.h"

#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/SliderTextShow.h"
#include "game/frontend/SliderTextShowText.h"
#include "game/frontend/UI_SlideIn.h"
#include "game/frontend/textfield.h"

namespace game::test {
namespace {

TEST_F(FrontEnd, SliderLabelsNameOnlyTheValuesTheyKnow) {
  auto* label = world.Spawn<engine::Text>("Label");
  label->text = "unchanged";
  auto* gear = world.Add<SliderTextShowText>(&label->gameObject());
  world.Step(1, kDt);
  struct Case {
    SliderTextShowText::Type type;
    float value;
    const char* shown;
  };
  // The fraction is dropped, not rounded: 1.7 still reads as 1, and 2.99 gives RWD where rounding
  // to 3 would give AWD. Driving values other than 1 and 2, zero and negatives included, end at
  // AWD.
  const Case cases[] = {
      {SliderTextShowText::Type::GearType, 1.7f, "AUTO"},
      {SliderTextShowText::Type::GearType, 2, "MANUAL"},
      {SliderTextShowText::Type::GearType, 3, "MANUAL"},
      {SliderTextShowText::Type::DrivingType, 1, "FWD"},
      {SliderTextShowText::Type::DrivingType, 2.99f, "RWD"},
      {SliderTextShowText::Type::DrivingType, 3, "AWD"},
      {SliderTextShowText::Type::DrivingType, 0, "AWD"},
      {SliderTextShowText::Type::DrivingType, -1, "AWD"},
  };
  for (const Case& c : cases) {
    gear->type = c.type;
    gear->ShowValue(c.value);
    EXPECT_EQ(label->text, c.shown) << c.value;
  }
  auto* number = world.Spawn<engine::Text>("Volume");
  auto* show = world.Add<SliderTextShow>(&number->gameObject());
  // The suffix is joined to the plain number, which is not scaled: 0.5 shows as "0.5 %", not "50
  // %".
  show->add = " %";
  world.Step(1, kDt);
  show->ShowValue(0.5f);
  EXPECT_EQ(number->text, "0.5 %");
}

TEST_F(FrontEnd, APanelSlidesInFromItsEdgeAndOnlyVerticalOnesSlideOutUpwards) {
  GameObject* canvas = world.Create("Canvas");
  world.Add<engine::Canvas>(canvas);
  world.Add<engine::RectTransform>(canvas);
  // The anchored position given here, (10, 20), is the rest the panel returns to, so it is set
  // along with the type and smoothing before the first frame.
  auto make = [&](const char* name, SlideType type) {
    GameObject* panel = world.Create(name, canvas);
    world.Add<engine::RectTransform>(panel)->anchoredPosition = {10, 20};
    auto* slide = world.Add<UI_SlideIn>(panel);
    slide->slideType = type;
    slide->smooth = 0.5f;
    return panel->GetComponent<engine::RectTransform>();
  };
  engine::RectTransform* bottom = make("Bottom", SlideType::FromBottom);
  engine::RectTransform* left = make("Left", SlideType::FromLeft);
  world.Step(1, kDt);
  // Placed a screen below its rest, it has come half way in the first frame.
  EXPECT_NEAR(bottom->anchoredPosition.y, 20 - engine::Screen::height() / 2.0f, 1e-3);
  EXPECT_NEAR(left->anchoredPosition.x, 10 - engine::Screen::width() / 2.0f, 1e-3);
  world.Step(30, kDt);
  EXPECT_NEAR(bottom->anchoredPosition.y, 20, 0.5f);
  EXPECT_NEAR(left->anchoredPosition.x, 10, 0.5f);
  bottom->gameObject().GetComponent<UI_SlideIn>()->CloseWindow();
  left->gameObject().GetComponent<UI_SlideIn>()->CloseWindow();
  world.Step(30, kDt);
  // The way out ends at 1.25 screen heights, not that far above the rest: a height of 720 gives
  // 900, and the tolerance of 1 would reject 920.
  EXPECT_NEAR(bottom->anchoredPosition.y, 1.25f * engine::Screen::height(), 1);
  EXPECT_NEAR(left->anchoredPosition.x, 10, 0.5f) << "a horizontal panel stays";
  EXPECT_NEAR(left->anchoredPosition.y, 20, 1e-4);
}

TEST_F(FrontEnd, AnEmptyNameTurnsTheHintRedForFiveSecondsAndANameStartsTheGame) {
  GameObject* entry = world.Create("NameEntry");
  world.Add<engine::RectTransform>(entry);
  auto* field = world.Add<engine::InputField>(entry);
  auto* hint = world.Spawn<engine::Text>("Hint");
  hint->color = engine::Color::black();
  GameObject* ok = world.Create("ok");
  auto* names = world.Add<textfield>(world.Create("Names"));
  names->name = field;
  names->text1 = hint;
  names->okbutton = ok;
  world.Step(1, kDt);
  // `but` is not assigned by the test; the component has filled it from `okbutton` by the end of
  // its first frame.
  EXPECT_EQ(names->but.get(), ok);
  names->Play();
  EXPECT_EQ(hint->color, engine::Color::red());
  // The two waits bracket the five seconds: still red at 4.9 s, black again by 5.1 s.
  world.StepSeconds(4.9, kDt);
  EXPECT_EQ(hint->color, engine::Color::red());
  world.StepSeconds(0.2, kDt);
  EXPECT_EQ(hint->color, engine::Color::black());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("USER_NAME"));
  field->SetText("Mira");
  names->Play();
  EXPECT_EQ(engine::PlayerPrefs::GetString("USER_NAME"), "Mira");
  EXPECT_FALSE(ok->activeSelf());
  EXPECT_TRUE(state().playername);
  EXPECT_TRUE(StepUntilScene("Gameplay"));
}

TEST_F(FrontEnd, F5SwitchesBetweenFullScreenAndA1280By720Window) {
  Open("LevelSelection");
  // The starting size differs from 1280 by 720, so the checks below prove that leaving full screen
  // sets that size and does not restore the earlier one.
  engine::Screen::SetResolution(1000, 600, false);
  world.Key(engine::KeyCode::F5);
  EXPECT_TRUE(engine::Screen::fullScreen());
  world.Key(engine::KeyCode::F5);
  EXPECT_FALSE(engine::Screen::fullScreen());
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);

  // From the menu on, in the gameplay scene too, and once a press although the menu has one of its own.
  engine::PlayerPrefs::SetInt("FIRSTTIMEOPENING", 0);
  Open("MainMenu");
  // Were one press handled twice, the two switches would cancel out and the screen would still be
  // windowed.
  world.Key(engine::KeyCode::F5);
  EXPECT_TRUE(engine::Screen::fullScreen());
  engine::SceneManager::LoadScene(2);
  // The load takes effect while frames run, so the test waits for it; without the gameplay scene
  // the next press would prove nothing about it.
  ASSERT_TRUE(StepUntilScene("Gameplay"));
  world.Key(engine::KeyCode::F5);
  EXPECT_FALSE(engine::Screen::fullScreen());
}

}  // namespace
}  // namespace game::test
