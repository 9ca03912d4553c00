/*
 * Drives sliders, toggles, a text field and an image through direct setters and simulated pointer
 * and key input, then checks both the widget's state and the calls its bindings made. A bound
 * event goes to an "@name" receiver, whose journal writes into the fixture's list. Take() hands
 * that list over and leaves it empty, so each comparison covers just the calls since the one
 * before. A test that skips Take() would carry old calls into its next check.
 */
#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, SliderClampsRoundsAndCallsItsBindingWithTheNewValue) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float expected;
  };
  // The rows with range 1 to 3 pin the rounding: 2.4 and 2.5 give 2 and 2.6 gives 3, so the half
  // goes down here, not up.
  const Case cases[] = {
      {0, 1, false, 0.35f, 0.35f}, {0, 1, false, 1.7f, 1}, {0, 1, false, -2, 0},   {1, 3, true, 2.4f, 2},
      {1, 3, true, 2.5f, 2},       {1, 3, true, 2.6f, 3},  {-5, 5, false, -7, -5}, {0, 10, true, 9.99f, 10},
  };
  Canvas* canvas = MakeCanvas("canvas");
  auto* slider = MakeWidget(canvas, "lever", 0, 0, 100, 20)->AddComponent<Slider>();
  slider->onValueChanged.bindings.push_back({Receiver("lever"), "Float", {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set);
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    // Starts at the end of the range that is not the expected result, so SetValue has a real
    // change to report. For 1.7 in 0 to 1 the result is 1 and the start 0; for -2 the result is 0
    // and the start 1.
    slider->SetValueWithoutNotify(c.expected == c.min ? c.max : c.min);
    Take();
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
    EXPECT_EQ(Take(), (Calls{"@lever.Float(" + fmt::format("{:g}", c.expected) + ")"}));
    // The change is judged after clamping and rounding: 1.7 again becomes 1, which the slider
    // already holds, so nothing is called.
    slider->SetValue(c.set);
    EXPECT_EQ(Take(), Calls{}) << "no change, no call";
  }
}

TEST_F(Widgets, SliderValueFollowsTheRangeSetAfterIt) {
  Canvas* canvas = MakeCanvas("canvas");
  auto* slider = MakeWidget(canvas, "s", 0, 0, 100, 20)->AddComponent<Slider>();
  slider->maxValue = 10;
  slider->SetValueWithoutNotify(7.6f);
  slider->wholeNumbers = true;
  EXPECT_FLOAT_EQ(slider->value(), 8);
  // No setter runs after this, yet the value read back drops from 8 to 5, the new upper end.
  slider->maxValue = 5;
  EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST_F(Widgets, SliderFollowsThePointerFromPressToReleaseAndShowsItsFill) {
  Canvas* canvas = MakeCanvas("canvas");
  GameObject* obj = MakeWidget(canvas, "throttle", 100, 100, 200, 40);
  auto* slider = obj->AddComponent<Slider>();
  slider->direction = SliderDirection::BottomToTop;
  // Turns the 200 by 40 widget upright, so it spans y 100 to 300. A pointer at y = 150 then means
  // (150 - 100) / 200 = 0.25.
  obj->GetComponent<RectTransform>()->sizeDelta = {40, 200};
  GameObject* fill = world.Create("fill", obj);
  auto* fillRect = fill->AddComponent<RectTransform>();
  slider->fillRect = fillRect;
  slider->onValueChanged.bindings.push_back({Receiver("throttle"), "Float", {}});

  world.PressAt(120, 150);  // a quarter of the way up
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  world.MoveTo(500, 250);  // dragged off the slider sideways: still its pointer
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_FLOAT_EQ(fillRect->anchorMax.y, 0.75f);
  world.MoveTo(120, 900);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  world.ReleaseAt(120, 900);
  world.MoveTo(120, 100);
  EXPECT_FLOAT_EQ(slider->value(), 1) << "released: moves no longer drag";
  EXPECT_EQ(Take(), (Calls{"@throttle.Float(0.25)", "@throttle.Float(0.75)", "@throttle.Float(1)"}));

  // A press at the very bottom would set 0, so a value still at 1 shows that the press was
  // ignored.
  slider->interactable = false;
  world.PressAt(120, 100);
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(Widgets, ToggleFlipsOnTapAndCallsItsBindingWithTheState) {
  Canvas* canvas = MakeCanvas("canvas");
  GameObject* obj = MakeWidget(canvas, "MusicToggle", 0, 0, 50, 50);
  auto* toggle = obj->AddComponent<Toggle>();
  auto* check =
      MakeWidget(obj->GetComponent<RectTransform>(), "check", 10, 10, 30, 30)->GetComponent<Image>();
  // The check mark covers the middle of the toggle, so it is taken out of pointer hits to leave
  // the taps to the toggle.
  check->raycastTarget = false;
  toggle->graphic = check;
  toggle->onValueChanged.bindings.push_back({Receiver("music"), "Bool", {}});

  world.Tap("MusicToggle");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  world.Tap("MusicToggle");
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  EXPECT_EQ(Take(), (Calls{"@music.Bool(false)", "@music.Bool(true)"}));

  // The toggle is on here, so this is a real but silent change. The SetIsOn after it finds the
  // state already off and makes no call either, while the check mark still follows.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(Take(), Calls{});
  EXPECT_FALSE(check->enabled());
  toggle->interactable = false;
  world.Tap("MusicToggle");
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(Widgets, InputFieldTakesTypedTextWhileFocusedWithinItsLimit) {
  Canvas* canvas = MakeCanvas("canvas");
  GameObject* obj = MakeWidget(canvas, "name", 0, 0, 300, 40);
  auto* field = obj->AddComponent<InputField>();
  auto* label = world.Create("label", obj)->AddComponent<Text>();
  field->textComponent = label;
  field->characterLimit = 5;
  field->onEndEdit.bindings.push_back({Receiver("name"), "Text", {}});
  auto* script = Input::scripted();

  script->Type("ignored");
  world.Step();
  EXPECT_EQ(field->text(), "") << "not focused";

  world.Tap("name");
  EXPECT_TRUE(field->isFocused());
  script->Type("J\xC3\xA9rome");  // the accented letter is two bytes but one character
  world.Step();
  // Of the six characters typed, the five that fit take six bytes, so a limit counted in bytes
  // would have cut one more.
  EXPECT_EQ(field->text(), "J\xC3\xA9rom");
  EXPECT_EQ(label->text, field->text());
  script->KeyDown(KeyCode::Backspace);
  // Released so that the next KeyDown is a fresh press; the two presses take off the "m" and the
  // "o".
  script->KeyUp(KeyCode::Backspace);
  world.Step(2);
  script->KeyDown(KeyCode::Backspace);
  world.Step();
  EXPECT_EQ(field->text(), "J\xC3\xA9r");
  script->KeyDown(KeyCode::Return);
  world.Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(Take(), (Calls{"@name.Text(J\xC3\xA9r)"}));

  world.Tap("name");
  world.PressAt(900, 600);  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(Take(), (Calls{"@name.Text(J\xC3\xA9r)"}));
}

TEST_F(Widgets, FillAmountStaysWithinZeroAndOne) {
  Canvas* canvas = MakeCanvas("canvas");
  auto* image = MakeWidget(canvas, "bar", 0, 0, 10, 10)->GetComponent<Image>();
  image->SetFillAmount(0.96f);
  // 0.96 + 0.065 is 1.025, just past full.
  image->SetFillAmount(image->fillAmount() + 0.065f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

}  // namespace
}  // namespace engine::test
