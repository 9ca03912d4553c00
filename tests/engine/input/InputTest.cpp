/*
 * Checks what keys, touches, mouse buttons and typed text look like to code that reads them during
 * or after a frame. Events are queued on the scripted input, and stepping the world feeds them in;
 * calls that are given a frame number wait for that frame, the others arrive with the next step.
 * Key tests record the state in a behaviour's Update, while the rest read Input after the step.
 * Each test, and each multi-touch case, builds its own world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

// What one key looked like to a behaviour's Update in each frame.
struct KeyFrame {
  int64_t frame;
  bool down, held, up;
  bool operator==(const KeyFrame&) const = default;
};

// Samples its key from within Update, so the tests see what a behaviour would see in that frame.
class KeyWatcher : public Behaviour {
 public:
  void Update() override {
    frames.push_back({Time::frameCount, Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)});
  }
  KeyCode key = KeyCode::Space;
  std::vector<KeyFrame> frames;
};

// Lets the test framework print readable frames when two lists differ.
std::ostream& operator<<(std::ostream& os, const KeyFrame& f) {
  return os << "{frame " << f.frame << (f.down ? " down" : "") << (f.held ? " held" : "")
            << (f.up ? " up" : "") << "}";
}

TEST(Input, KeyDownHeldAndUpOnTheFramesTheScriptNames) {
  TestWorld world;
  auto* watcher = world.Spawn<KeyWatcher>("watcher");
  Input::scripted()->KeyDown(KeyCode::Space, 3);
  Input::scripted()->KeyUp(KeyCode::Space, 5);
  world.Step(6);
  // Down and up are each true for a single frame. Held covers frames 3 and 4 and is already false
  // in frame 5, where the key goes up.
  EXPECT_EQ(watcher->frames, (std::vector<KeyFrame>{{1, false, false, false},
                                                    {2, false, false, false},
                                                    {3, true, true, false},
                                                    {4, false, true, false},
                                                    {5, false, false, true},
                                                    {6, false, false, false}}));
}

TEST(Input, KeyPressedAndReleasedBetweenTwoFramesIsStillSeenGoingDownAndUp) {
  TestWorld world;
  auto* watcher = world.Spawn<KeyWatcher>("watcher");
  watcher->key = KeyCode::Escape;
  Input::scripted()->KeyDown(KeyCode::Escape, 2);
  Input::scripted()->KeyUp(KeyCode::Escape, 2);
  // A repeat of a held key is no second press.
  Input::scripted()->KeyDown(KeyCode::Escape, 3);
  Input::scripted()->KeyDown(KeyCode::Escape, 4);
  world.Step(4);
  // In frame 2 the key goes down and up at once, so both are told although it is not held. The
  // press in frame 3 counts as new; its repeat in frame 4 does not.
  EXPECT_EQ(watcher->frames, (std::vector<KeyFrame>{{1, false, false, false},
                                                    {2, true, false, true},
                                                    {3, true, true, false},
                                                    {4, false, true, false}}));
}

TEST(Input, MouseIsTheFirstTouch) {
  TestWorld world;
  Input::scripted()->PointerDown({100, 50});
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  Input::scripted()->PointerMove({130, 40});
  world.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From (100, 50) to (130, 40) is 30 across and -10 in height.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
  EXPECT_EQ(Input::mousePosition(), Vector3(130, 40, 0));

  // No event arrives for this frame: the finger is still down, so the touch stays listed with no
  // movement.
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  Input::scripted()->PointerUp({130, 40});
  world.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // A lifted touch stays listed for one more frame so that its end can be seen; after that, asking
  // for it throws.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  world.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST(Input, TapWithinOnePollBeginsInOneFrameAndEndsInTheNext) {
  TestWorld world;
  Input::scripted()->PointerDown({10, 10});
  Input::scripted()->PointerUp({10, 10});
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // A touch has one phase per frame, so a quick tap is spread over two frames, unlike a key, which
  // can go down and up in one.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(Input, WithMultiTouchOffASecondFingerIsIgnoredUntilLifted) {
  struct Case {
    bool multiTouch;
    int touchesWithTwoDown;
    int touchesAfterFirstLifted;  // the second finger still down
  };
  for (const Case c : {Case{true, 2, 1}, Case{false, 1, 0}}) {
    SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
    // A new world for each case, so that no finger is still down from the one before.
    TestWorld world;
    Input::multiTouchEnabled = c.multiTouch;
    Input::scripted()->PointerDown({10, 10}, 0);
    Input::scripted()->PointerDown({500, 10}, 1);
    world.Step();
    EXPECT_EQ(Input::touchCount(), c.touchesWithTwoDown);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The ignored finger is kept out of the pointer events as well as the touches.
    EXPECT_EQ(Input::pointerEvents().size(), static_cast<size_t>(c.touchesWithTwoDown));

    Input::scripted()->PointerUp({10, 10}, 0);
    // The first frame shows the touch ending, the second has it gone.
    world.Step(2);
    // With multi-touch off, the second finger must not turn into a touch now that it is the one
    // left on the screen; moving it is no new press.
    Input::scripted()->PointerMove({520, 10}, 1);
    world.Step();
    EXPECT_EQ(Input::touchCount(), c.touchesAfterFirstLifted);

    // Once lifted, the ignored finger counts again at its next press.
    Input::scripted()->PointerUp({520, 10}, 1);
    world.Step(2);
    Input::scripted()->PointerDown({600, 10}, 1);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  }
}

TEST(Input, TypedTextAndOtherMouseButtonsLastOneFrame) {
  TestWorld world;
  Input::scripted()->Type("ab");
  Input::scripted()->Type("c");
  Input::scripted()->MouseButtonDown(1);
  world.Step();
  // Text typed in several pieces before one step is joined in order.
  EXPECT_EQ(Input::inputString(), "abc");
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  world.Step();
  EXPECT_EQ(Input::inputString(), "");
  // The text is gone after its frame, but the button stays held, as nothing has released it.
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

}  // namespace
}  // namespace engine::test
