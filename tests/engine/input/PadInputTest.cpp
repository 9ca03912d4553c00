/*
 * Plays one continuous script of game pad events and checks after each frame what Input reports. A
 * row of the table queues its events, the world steps once, and the row's condition is then read.
 * State carries over from row to row, so their order matters: the pads plugged in, the one in use
 * and the buttons held are left by the rows before. The pads with ids 7, 9 and 3 take turns at
 * being the one in use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

// One frame of a pad script: what arrives in its poll and what the frame then reads.
struct PadFrame {
  const char* what;
  std::function<void(ScriptedInput&)> events;
  // Gives one answer for the whole row, so a failure names the row and not the condition that
  // broke.
  std::function<bool()> reads;
};

TEST(PadInput, EventsOfThePadInUseReachTheFramesPicture) {
  TestWorld world;
  const PadFrame frames[] = {
      {"no pad at first", [](ScriptedInput&) {},
       [] { return Input::padCount() == 0 && Input::padInUse() == Input::kNoPad; }},
      {"plugged in: in use at once", [](ScriptedInput& s) { s.PadAdded(7); },
       [] { return Input::padCount() == 1 && Input::padInUse() == 7; }},
      {"a button goes down", [](ScriptedInput& s) { s.PadButtonDown(PadButton::RightShoulder, 7); },
       [] {
         return Input::GetPadButtonDown(PadButton::RightShoulder) &&
                Input::GetPadButton(PadButton::RightShoulder);
       }},
      {"held, no second press", [](ScriptedInput& s) { s.PadButtonDown(PadButton::RightShoulder, 7); },
       [] {
         return !Input::GetPadButtonDown(PadButton::RightShoulder) &&
                Input::GetPadButton(PadButton::RightShoulder);
       }},
      {"up", [](ScriptedInput& s) { s.PadButtonUp(PadButton::RightShoulder, 7); },
       [] {
         return Input::GetPadButtonUp(PadButton::RightShoulder) &&
                !Input::GetPadButton(PadButton::RightShoulder);
       }},
      {"tapped within one poll: seen going down and up",
       [](ScriptedInput& s) {
         s.PadButtonDown(PadButton::Y, 7);
         s.PadButtonUp(PadButton::Y, 7);
       },
       [] {
         // Both edges show in the same frame even though the button is no longer held by the time
         // it is read.
         return Input::GetPadButtonDown(PadButton::Y) && Input::GetPadButtonUp(PadButton::Y) &&
                !Input::GetPadButton(PadButton::Y);
       }},
      {"B is the back key", [](ScriptedInput& s) { s.PadButtonDown(PadButton::B, 7); },
       [] { return Input::GetKeyDown(KeyCode::Escape) && Input::GetKey(KeyCode::Escape); }},
      {"B up lets go of it", [](ScriptedInput& s) { s.PadButtonUp(PadButton::B, 7); },
       [] { return Input::GetKeyUp(KeyCode::Escape) && !Input::GetKey(KeyCode::Escape); }},
      {"sticks and triggers, clamped to their range",
       [](ScriptedInput& s) {
         // -0.2 lies within the range and passes unchanged, 3.0 is cut to 1, and a trigger stops
         // at 0 where a stick may go negative.
         s.PadAxis(PadAxis::LeftX, -0.2f, 7);
         s.PadAxis(PadAxis::RightY, 3.0f, 7);
         s.PadAxis(PadAxis::RightTrigger, -0.5f, 7);
       },
       [] {
         return Input::GetPadAxis(PadAxis::LeftX) == -0.2f && Input::GetPadAxis(PadAxis::RightY) == 1.0f &&
                Input::GetPadAxis(PadAxis::RightTrigger) == 0.0f;
       }},
      {"a second pad nudged a little does not take over",
       [](ScriptedInput& s) {
         s.PadAdded(9);
         // Too small a push to take over, but the value is kept: it is what LeftX reads once pad 9
         // comes into use.
         s.PadAxis(PadAxis::LeftX, 0.3f, 9);
       },
       [] {
         // The axis still shows the -0.2 of pad 7, so the two pads are not mixed.
         return Input::padCount() == 2 && Input::padInUse() == 7 &&
                Input::GetPadAxis(PadAxis::LeftX) == -0.2f;
       }},
      {"holding A on the first pad", [](ScriptedInput& s) { s.PadButtonDown(PadButton::A, 7); },
       [] { return Input::GetPadButton(PadButton::A); }},
      {"the second pad's button takes over and lets go of the first one's",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::Start, 9); },
       [] {
         // Pad 7 still holds A, yet A is reported as released in the frame of the switch.
         // Otherwise it would stay held, since the release from pad 7 is ignored from now on.
         return Input::padInUse() == 9 && Input::GetPadButtonUp(PadButton::A) &&
                !Input::GetPadButton(PadButton::A) && Input::GetPadButtonDown(PadButton::Start) &&
                Input::GetPadAxis(PadAxis::LeftX) == 0.3f;
       }},
      {"the first pad's release is no longer heard", [](ScriptedInput& s) { s.PadButtonUp(PadButton::A, 7); },
       [] { return !Input::GetPadButtonUp(PadButton::A) && Input::GetPadButton(PadButton::Start); }},
      {"unplugging a pad not in use changes nothing", [](ScriptedInput& s) { s.PadRemoved(7); },
       [] {
         // The count drops, but pad 9 keeps its held button and no removal of the pad in use is
         // reported.
         return Input::padCount() == 1 && !Input::padInUseRemoved() && Input::GetPadButton(PadButton::Start);
       }},
      {"unplugging the pad in use lets go of everything",
       [](ScriptedInput& s) {
         // Pressed in the same poll as the unplugging, so the back key that B stands for must not
         // be left held.
         s.PadButtonDown(PadButton::B, 9);
         s.PadRemoved(9);
       },
       [] {
         // Start had been held since pad 9 took over and is now reported as released; the stick
         // falls from 0.3 back to 0.
         return Input::padInUseRemoved() && Input::padInUse() == Input::kNoPad && Input::padCount() == 0 &&
                Input::GetPadButtonUp(PadButton::Start) && !Input::GetKey(KeyCode::Escape) &&
                Input::GetPadAxis(PadAxis::LeftX) == 0.0f;
       }},
      {"told only once", [](ScriptedInput&) {}, [] { return !Input::padInUseRemoved(); }},
      {"a pad heard from before it was announced is plugged in",
       [](ScriptedInput& s) { s.PadButtonDown(PadButton::DPadLeft, 3); },
       [] { return Input::padInUse() == 3 && Input::GetPadButtonDown(PadButton::DPadLeft); }},
  };
  ScriptedInput& script = *Input::scripted();
  for (const PadFrame& f : frames) {
    f.events(script);
    // One step per row, so a press, release or removal told in one row has to be gone by the next.
    world.Step();
    // The loop goes on after a failure, and later rows build on earlier ones, so the first row
    // reported is the one to look at.
    EXPECT_TRUE(f.reads()) << f.what;
  }
}

}  // namespace
}  // namespace engine::test
