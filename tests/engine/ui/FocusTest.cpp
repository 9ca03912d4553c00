/*
 * Drives keyboard and pad focus over laid-out buttons and checks which control holds it, when its
 * mark shows and which clicks come out. The fixture builds one screen with a FocusGroup, and the
 * tests change that group or its buttons, step the world so that the navigator takes the change
 * in, then send keys, pad input or mouse moves. Focus is read by object name and clicks as
 * recorded calls such as "@A.Hit()". The first arrow only reveals the mark, so tests that need
 * arrows to move the focus at once call ShowMark first.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Toggle.h"

namespace engine::test {
namespace {

// A screen of four buttons, A B C in a row with D under B, and the navigator that works them.
class Focus : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen = MakeCanvas("Screen");
    group = screen->gameObject().AddComponent<FocusGroup>();
    for (const auto& [name, x, y] : {std::tuple{"A", 100.0f, 500.0f},
                                     {"B", 500.0f, 500.0f},
                                     {"C", 900.0f, 500.0f},
                                     {"D", 520.0f, 150.0f}})
      buttons.push_back(MakeButton(screen, name, x, y, 160, 80));
    navigator = world.engine().GetSubsystem<FocusNavigator>();
    // Gives the navigator a frame to take up the new group, so tests begin with the focus on A,
    // the first button.
    world.Step();
  }

  std::string Focused() const {
    GameObject* f = navigator->focused();
    // A word stands in for a missing focus, so a failed comparison prints it and no null pointer
    // is followed.
    return f ? f->name() : "none";
  }

  void Arrow(KeyCode key) { world.Key(key); }

  Canvas* screen = nullptr;
  FocusGroup* group = nullptr;
  // In the order A, B, C, D, so index 3 is D; the tests pick controls by these indices.
  std::vector<Button*> buttons;
  FocusNavigator* navigator = nullptr;
};

TEST_F(Focus, TheArrowsFollowTheLayoutFromTheStartControl) {
  group->start = {Ref<GameObject>(&buttons[1]->gameObject())};
  world.Step();
  EXPECT_EQ(Focused(), "B");
  // Without this the first RightArrow would only reveal the mark, and the steps below would each
  // be checked one move too soon.
  navigator->ShowMark();  // as the first arrow would
  struct Step {
    KeyCode key;
    const char* then;
  };
  // From D, LeftArrow has to choose between B, 20 to the left but 350 up, and A, 420 to the left
  // at the same height as B. A wins because it lies more truly in the direction pressed.
  const Step steps[] = {
      {KeyCode::RightArrow, "C"}, {KeyCode::RightArrow, "C"},  // nothing further right: the focus stays
      {KeyCode::DownArrow, "D"},                               // well aside, but the only one that way
      {KeyCode::LeftArrow, "A"},  {KeyCode::RightArrow, "B"},  // straight ahead before down the slope
      {KeyCode::DownArrow, "D"},  {KeyCode::UpArrow, "B"},    {KeyCode::LeftArrow, "A"},
      {KeyCode::UpArrow, "A"},    {KeyCode::DownArrow, "D"},
  };
  for (const Step& s : steps) {
    Arrow(s.key);
    EXPECT_EQ(Focused(), s.then) << "after " << static_cast<int>(s.key);
  }
  EXPECT_TRUE(Take().empty()) << "moving the focus presses nothing";
}

TEST_F(Focus, ReturnPressesTheFocusedControlAsAFingerWouldAndTellsTheListener) {
  std::vector<std::string> heard;
  navigator->SetPressListener(
      [&heard](GameObject& c, bool press) { heard.push_back(c.name() + (press ? " down" : " up")); });
  // The key is split into down and up because each half has its own result: the listener hears
  // both, the click comes with the second.
  world.KeyDown(KeyCode::Return);
  EXPECT_TRUE(Take().empty()) << "a button clicks when the key comes up, as under a finger";
  world.KeyUp(KeyCode::Return);
  EXPECT_EQ(Take(), (Calls{"@A.Hit()"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"A down", "A up"}));
  // A toggle flips.
  GameObject* t = MakeWidget(screen, "T", 100, 300, 100, 50);
  auto* toggle = t->AddComponent<Toggle>();
  // Replaces the group's candidates with T alone, so the focus has to leave A at the next step.
  group->items = {Ref<GameObject>(t)};
  world.Step();
  EXPECT_EQ(Focused(), "T");
  world.Key(KeyCode::KeypadEnter);
  EXPECT_FALSE(toggle->isOn());
}

TEST_F(Focus, ACoveredOrUnusableControlIsPassedOverAsTheMouseWouldFindIt) {
  group->start = {Ref<GameObject>(&buttons[1]->gameObject())};
  buttons[2]->interactable = false;
  Canvas* cover = MakeCanvas("Cover", 5);
  // The sheet spans x 0 to 300 and y 400 to 700 on a canvas of higher order, and so hides A, which
  // spans 100 to 260 and 500 to 580. With C not interactable, B has no neighbour to go to on
  // either side.
  MakeWidget(cover, "Sheet", 0, 400, 300, 300);  // over A
  world.Step();
  navigator->ShowMark();
  Arrow(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "B");
  Arrow(KeyCode::LeftArrow);
  EXPECT_EQ(Focused(), "B");
  // The focused control taken away: the focus goes back to the start, or the first that can be pressed.
  buttons[1]->gameObject().SetActive(false);
  world.Step();
  EXPECT_EQ(Focused(), "D");
  world.Key(KeyCode::Return);
  EXPECT_EQ(Take(), (Calls{"@D.Hit()"}));
}

TEST_F(Focus, ADialogAboveTakesTheFocusAndTheBackKeyPressesItsBackControl) {
  Canvas* dialogCanvas = MakeCanvas("Dialog", 10);
  GameObject& dialog = dialogCanvas->gameObject();
  auto* dialogGroup = dialog.AddComponent<FocusGroup>();
  // Both groups are active at once; the higher priority decides that this one gets the focus.
  dialogGroup->priority = 1;
  MakeButton(dialogCanvas, "Yes", 400, 350, 150, 80);
  Button* no = MakeButton(dialogCanvas, "No", 700, 350, 150, 80);
  dialogGroup->start = {Ref<GameObject>(&no->gameObject())};
  dialogGroup->back = Ref<GameObject>(&no->gameObject());
  world.Step();
  navigator->ShowMark();
  EXPECT_EQ(Focused(), "No");
  Arrow(KeyCode::LeftArrow);
  EXPECT_EQ(Focused(), "Yes");
  // The focus is on Yes at this point, so a hit on No shows that Escape goes by the group's back
  // control and not by the focus.
  world.Key(KeyCode::Escape);
  EXPECT_EQ(Take(), (Calls{"@No.Hit()"})) << "the back key presses the back control wherever the focus is";
  dialog.SetActive(false);
  world.Step();
  EXPECT_EQ(Focused(), "A") << "the screen beneath has the focus again, from its start";
  world.Key(KeyCode::Escape);
  EXPECT_TRUE(Take().empty()) << "a group without a back control leaves the back key to the game";
}

TEST_F(Focus, TheStartIsFollowedUntilThePlayerMovesTheFocus) {
  group->start = {Ref<GameObject>(&buttons[2]->gameObject())};
  // The start cannot be pressed yet, so the focus rests on A, the first control that can. That is
  // provisional, and goes to C as soon as C becomes usable.
  buttons[2]->interactable = false;
  world.Step();
  EXPECT_EQ(Focused(), "A");
  buttons[2]->interactable = true;  // like a button that has flown in
  world.Step();
  EXPECT_EQ(Focused(), "C");
  navigator->ShowMark();
  Arrow(KeyCode::LeftArrow);
  // Turns C off and on again, the same change that drew the focus to it above. After the player's
  // own move to B it must have no such effect.
  buttons[2]->interactable = false;
  world.Step();
  buttons[2]->interactable = true;
  world.Step();
  EXPECT_EQ(Focused(), "B") << "once moved, the focus stays where the player put it";
}

TEST_F(Focus, TheMarkShowsOnceTheKeysAreUsedAndTheMouseHidesItAgain) {
  EXPECT_FALSE(navigator->markShown()) << "nothing marked for a player who has not touched the keys";
  Arrow(KeyCode::DownArrow);
  EXPECT_EQ(Focused(), "A") << "the first arrow only shows where the focus is";
  const auto mark = navigator->markRect();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->x, 100);
  EXPECT_EQ(mark->width, 160);
  // A mouse move alone hides the mark and leaves the focus on A. The arrow after it therefore only
  // shows the mark again, and the second one moves to B.
  world.MoveTo(640, 40);
  EXPECT_FALSE(navigator->markShown());
  EXPECT_FALSE(navigator->markRect());
  Arrow(KeyCode::RightArrow);
  EXPECT_TRUE(navigator->markShown());
  EXPECT_EQ(Focused(), "A");
  Arrow(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "B");
  world.Tap("D");  // the mouse still works, and hides the mark
  EXPECT_EQ(Take(), (Calls{"@D.Hit()"}));
  EXPECT_FALSE(navigator->markShown());
  world.Key(KeyCode::Return);  // Return presses at once, mark or not
  // The tap clicked D without taking the focus there, so Return still presses B, with the mark
  // hidden.
  EXPECT_EQ(Take(), (Calls{"@B.Hit()"}));
}

TEST_F(Focus, OrderNavigationStepsThroughTheItemsRound) {
  group->navigation = FocusNavigation::Order;
  // The list order D, A, C differs from the layout and leaves out B, so a walk by position would
  // give other names.
  group->items = {Ref<GameObject>(&buttons[3]->gameObject()), Ref<GameObject>(&buttons[0]->gameObject()),
                  Ref<GameObject>(&buttons[2]->gameObject())};
  world.Step();
  navigator->ShowMark();
  std::vector<std::string> seen{Focused()};
  // RightArrow and DownArrow step forward, LeftArrow and UpArrow back, and both ends wrap: the
  // third key goes from C round to D, the fourth from D back to C.
  for (KeyCode k :
       {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow})
    Arrow(k), seen.push_back(Focused());
  EXPECT_EQ(seen, (std::vector<std::string>{"D", "A", "C", "D", "C", "A"}));
}

TEST_F(Focus, ThePadMovesWithTheDPadOrTheStickAndPressesWithA) {
  ScriptedInput* pad = Input::scripted();
  navigator->ShowMark();
  pad->PadButtonDown(PadButton::DPadRight);
  pad->PadButtonUp(PadButton::DPadRight);
  world.Step(2);
  EXPECT_EQ(Focused(), "B");
  // The stick moves once per push: it must come back to the middle before it moves again.
  pad->PadAxis(PadAxis::LeftX, 0.9f);
  world.Step();
  pad->PadAxis(PadAxis::LeftX, 1.0f);
  world.Step();
  EXPECT_EQ(Focused(), "C");
  // A deflection of 0.1 counts as the middle and readies the stick for another push. The push that
  // follows is on the other axis, where a negative value means down, from C to D.
  pad->PadAxis(PadAxis::LeftX, 0.1f);
  world.Step();
  pad->PadAxis(PadAxis::LeftY, -0.8f);
  world.Step();
  EXPECT_EQ(Focused(), "D");
  pad->PadButtonDown(PadButton::A);
  world.Step();
  pad->PadButtonUp(PadButton::A);
  world.Step();
  EXPECT_EQ(Take(), (Calls{"@D.Hit()"}));
}

TEST_F(Focus, WhileAScriptDrivesOnlyTheBackKeyReachesTheFocus) {
  group->back = Ref<GameObject>(&buttons[3]->gameObject());
  // Return would otherwise click A, so the empty record below shows that it was ignored. Escape is
  // still read and presses D, the back control, while the focus is elsewhere.
  navigator->SetReadsKeys(false);
  Arrow(KeyCode::RightArrow);
  world.Key(KeyCode::Return);
  EXPECT_EQ(Focused(), "A");
  EXPECT_TRUE(Take().empty());
  world.Key(KeyCode::Escape);
  EXPECT_EQ(Take(), (Calls{"@D.Hit()"}));
}

}  // namespace
}  // namespace engine::test
