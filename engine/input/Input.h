#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PadButton.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class ScriptedInput;

/// Keys, mouse buttons and touches as of this frame. Polled once at step 1 of the frame from the input
/// source; everything read during the rest of the frame sees that one picture. The mouse is finger 0.
class Input {
 public:
  /// Held down now.
  static bool GetKey(KeyCode key);
  /// Went down during this frame's poll.
  static bool GetKeyDown(KeyCode key);
  /// Went up during this frame's poll.
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  /// Button 0 is the left button (or the first finger), 1 the right, 2 the middle; others read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Pixels, origin bottom-left, z 0: where pointer 0 was last seen.
  static Vector3 mousePosition();

  /// Fingers down this frame, plus those lifted this frame. With multi-touch off, at most one.
  static int touchCount();
  /// Throws std::out_of_range for an index not below touchCount().
  static Touch GetTouch(int index);
  /// Off: a finger that goes down while another is down is ignored until it is lifted.
  static inline bool multiTouchEnabled = true;

  /// Game pads. Every reading is of the pad in use: the last one whose button went down or whose stick or
  /// trigger was pushed well over (half way); another pad taking over lets go of what the first one held.
  /// The B button is the device's back key: it holds Escape down as the key itself would.
  static bool GetPadButton(PadButton button);
  static bool GetPadButtonDown(PadButton button);
  static bool GetPadButtonUp(PadButton button);
  /// Sticks -1 to 1 (x right, y up), triggers 0 to 1; 0 with no pad in use.
  static float GetPadAxis(PadAxis axis);
  /// Pads plugged in now.
  static int padCount();
  /// The pad in use, or kNoPad.
  static int padInUse();
  static constexpr int kNoPad = -1;
  /// The pad in use was unplugged during this frame's poll (what it held has been let go).
  static bool padInUseRemoved();

  /// Characters typed this frame, for text entry.
  static std::string_view inputString();

  /// The pointer presses, moves and releases of this frame in the order they happened, as the widgets are
  /// given them (a finger ignored because multi-touch is off is left out).
  static const std::vector<InputEvent>& pointerEvents();

  /// Installs where input comes from (the player's window, a script); none reads as no input at all.
  static void SetSource(std::unique_ptr<InputSource> source);
  static InputSource* source();
  /// The source when it is a script (tests, replays), else none.
  static ScriptedInput* scripted();

  /// Step 1 of the frame: takes what the source has and works out this frame's picture.
  static void Poll(int64_t frame);
  /// No keys, no fingers, no pads, no source, multi-touch on (a fresh launch).
  static void Reset();
};

}  // namespace engine
