/*
 * Turns raw device events into one picture of the input per frame. Poll clears the previous
 * frame's edges, ages the touches, then sends the events held back last time, followed by the
 * source's new ones, through Apply, which hands them to the key, mouse, pad or pointer code. That
 * code writes into the single State behind S(), and the static getters only read from it. Poll has
 * to run once per frame before anything reads: a second call would wipe the down and up edges of
 * the first. No lock guards the state, so polling and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/input/ScriptedInput.h"

namespace engine {

namespace {

// anyKey and anyKeyDown spell out indices 0 to 2 by hand, so they must change along with this
// number.
constexpr int kMouseButtons = 3;
// How far a stick or trigger of another pad must go before that pad is the one in use.
constexpr float kTakeOver = 0.5f;

using PadBits = std::bitset<kPadButtonCount>;
using PadAxes = std::array<float, kPadAxisCount>;

// The last report of one pad, kept up to date even while another pad is in use, so that TakeOver
// can start from its current stick positions.
struct Pad {
  int id = 0;
  PadBits held;
  PadAxes axes{};
};

// The held sets carry over from frame to frame; the down and up sets live for one poll. The pad
// fields at the end mirror only the pad in use, while `pads` keeps a record for each.
struct State {
  std::unique_ptr<InputSource> source;
  std::bitset<kKeyCodeCount> held, down, up;
  bool mouseHeld[kMouseButtons] = {}, mouseDown[kMouseButtons] = {}, mouseUp[kMouseButtons] = {};
  Vector2 mousePosition;
  std::vector<Touch> touches;    // in the order the fingers went down
  std::vector<int> ignored;      // fingers dropped while multi-touch was off
  std::vector<int> deferredIds;  // fingers whose further events this frame wait for the next one
  std::vector<InputEvent> raw;   // this poll's events (scratch, kept for its capacity)
  std::vector<InputEvent> deferred;
  std::vector<InputEvent> pointerEvents;
  std::string typed;
  std::vector<Pad> pads;  // plugged in, in the order they came
  int padInUse = Input::kNoPad;
  PadBits padHeld, padDown, padUp;  // the pad in use as of this frame
  PadAxes padAxes{};
  bool padInUseRemoved = false;
};

State& S() {
  static State s;
  return s;
}

// Folds an out-of-range value to 0, which callers treat as "no key", so a bad code can't index
// past the bitsets.
size_t KeyIndex(KeyCode key) {
  const auto i = static_cast<size_t>(key);
  return i < kKeyCodeCount ? i : 0;
}

bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The pointer leads into `touches` and dies as soon as that vector grows or shrinks; ApplyPointer
// adds a touch only when this returned null.
Touch* FindTouch(State& s, int id) {
  for (auto& t : s.touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool Lifted(const Touch& t) {
  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// Once one event of a finger is held back, its later ones must follow, or they would overtake it.
// Down, up, down within one poll plays out as Began in the first frame, Ended in the second and
// Began again in the third.
void Defer(State& s, const InputEvent& e) {
  s.deferred.push_back(e);
  if (!Contains(s.deferredIds, e.pointerId)) s.deferredIds.push_back(e.pointerId);
}

void ApplyPointer(State& s, InputEvent& e) {
  // A finger that went down and up within one poll is seen pressed for one frame and released in the next,
  // so that nothing reading the state misses the press.
  if (Contains(s.deferredIds, e.pointerId)) return Defer(s, e);
  Touch* t = FindTouch(s, e.pointerId);
  switch (e.kind) {
    case InputEvent::Kind::PointerDown: {
      // A press for a finger still down is a duplicate and is dropped. If the finger was lifted
      // this frame, the press waits, since its old touch stays listed until the next poll.
      if (t) {
        if (Lifted(*t)) Defer(s, e);
        return;
      }
      if (Contains(s.ignored, e.pointerId)) return;
      // Touches lifted this frame still count here. An ignored finger stays ignored until its own
      // release, even if the first finger goes up sooner.
      if (!Input::multiTouchEnabled && !s.touches.empty()) {
        s.ignored.push_back(e.pointerId);
        return;
      }
      s.touches.push_back(Touch{e.pointerId, e.position, {}, TouchPhase::Began});
      if (e.pointerId == 0) {
        s.mouseHeld[0] = s.mouseDown[0] = true;
        s.mousePosition = e.position;
      }
      s.pointerEvents.push_back(e);
      return;
    }
    case InputEvent::Kind::PointerMove: {
      // Without a touch this is the mouse hovering or an ignored finger: only pointer 0 moves the
      // mouse position, and nothing reaches pointerEvents.
      if (!t) {
        if (e.pointerId == 0) s.mousePosition = e.position;
        return;
      }
      if (Lifted(*t)) return Defer(s, e);
      // Several moves in one frame add up: x going 10, 13, 18 gives a delta of 3 + 5 = 8.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // Began outranks Moved, so a press that also moves in its first frame is still reported as a
      // press.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (e.pointerId == 0) s.mousePosition = e.position;
      s.pointerEvents.push_back(e);
      return;
    }
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerCancel: {
      if (!t) {
        s.ignored.erase(std::remove(s.ignored.begin(), s.ignored.end(), e.pointerId), s.ignored.end());
        return;
      }
      if (t->phase == TouchPhase::Began || Lifted(*t)) return Defer(s, e);
      const bool cancel = e.kind == InputEvent::Kind::PointerCancel;
      // A cancel's own position is not used (ScriptedInput sends a zero one); listeners get the
      // finger's last known place instead.
      if (cancel)
        e.position = t->position;
      else {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
      if (e.pointerId == 0) {
        s.mouseHeld[0] = false;
        s.mouseUp[0] = true;
        s.mousePosition = t->position;
      }
      s.pointerEvents.push_back(e);
      return;
    }
    default:
      return;
  }
}

// Repeated downs of a held key make no new edge. Unlike pointers, keys are not deferred: a tap
// within one poll sets both down and up but leaves held false, so GetKey misses it while
// GetKeyDown sees it.
void KeyDown(State& s, KeyCode key) {
  const size_t k = KeyIndex(key);
  if (k != 0 && !s.held[k]) {
    s.held[k] = true;
    s.down[k] = true;
  }
}

void KeyUp(State& s, KeyCode key) {
  const size_t k = KeyIndex(key);
  if (k != 0 && s.held[k]) {
    s.held[k] = false;
    s.up[k] = true;
  }
}

size_t PadIndex(PadButton b) {
  const auto i = static_cast<size_t>(b);
  return i < kPadButtonCount ? i : 0;
}

// Finds or adds the pad's record; a newly added pad becomes the one in use at once if there is
// none. The reference is good only until `pads` next changes.
Pad& PadNamed(State& s, int id) {
  for (Pad& p : s.pads)
    if (p.id == id) return p;
  // A pad heard from before it was announced is plugged in all the same.
  s.pads.push_back(Pad{id, {}, {}});
  if (s.padInUse == Input::kNoPad) s.padInUse = id;
  return s.pads.back();
}

void PadRelease(State& s, size_t b) {
  if (!s.padHeld[b]) return;
  s.padHeld[b] = false;
  s.padUp[b] = true;
  if (b == PadIndex(PadButton::B)) KeyUp(s, KeyCode::Escape);
}

void LetGoOfPadInUse(State& s) {
  for (size_t b = 1; b < kPadButtonCount; ++b) PadRelease(s, b);
  s.padAxes = {};
}

// The old pad's buttons are released before the switch, because its later button-up events no
// longer touch the shared state and would leave them stuck. The new pad's axes are copied whole,
// so a stick it already holds counts immediately.
void TakeOver(State& s, const Pad& pad) {
  if (s.padInUse == pad.id) return;
  LetGoOfPadInUse(s);
  s.padInUse = pad.id;
  s.padAxes = pad.axes;
}

void ApplyPad(State& s, const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PadAdded:
      PadNamed(s, e.pad);
      return;
    case InputEvent::Kind::PadRemoved: {
      auto it = std::find_if(s.pads.begin(), s.pads.end(), [&e](const Pad& p) { return p.id == e.pad; });
      if (it == s.pads.end()) return;
      s.pads.erase(it);
      if (s.padInUse != e.pad) return;
      LetGoOfPadInUse(s);
      // No remaining pad is promoted here; one already listed must press a button or pass
      // kTakeOver to become the pad in use.
      s.padInUse = Input::kNoPad;
      s.padInUseRemoved = true;
      return;
    }
    case InputEvent::Kind::PadButtonDown: {
      const size_t b = PadIndex(e.padButton);
      if (b == 0) return;
      Pad& pad = PadNamed(s, e.pad);
      pad.held[b] = true;
      TakeOver(s, pad);
      if (s.padHeld[b]) return;
      s.padHeld[b] = true;
      s.padDown[b] = true;
      if (b == PadIndex(PadButton::B)) KeyDown(s, KeyCode::Escape);
      return;
    }
    case InputEvent::Kind::PadButtonUp: {
      const size_t b = PadIndex(e.padButton);
      if (b == 0) return;
      Pad& pad = PadNamed(s, e.pad);
      pad.held[b] = false;
      if (s.padInUse == pad.id) PadRelease(s, b);
      return;
    }
    case InputEvent::Kind::PadAxisMoved: {
      const auto a = static_cast<size_t>(e.padAxis);
      // A NaN would pass through the clamp below unchanged, so non-finite values are dropped
      // before they can be stored.
      if (a >= kPadAxisCount || !std::isfinite(e.value)) return;
      const bool trigger = e.padAxis == PadAxis::LeftTrigger || e.padAxis == PadAxis::RightTrigger;
      // A trigger at -0.2 becomes 0, a stick at -1.3 becomes -1.
      const float v = std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
      Pad& pad = PadNamed(s, e.pad);
      pad.axes[a] = v;
      // Strictly greater: a stick at exactly 0.5 does not take over. Smaller movements of an idle
      // pad update only its own record.
      if (std::fabs(v) > kTakeOver) TakeOver(s, pad);
      if (s.padInUse == pad.id) s.padAxes[a] = v;
      return;
    }
    default:
      return;
  }
}

void Apply(State& s, InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      KeyDown(s, e.key);
      return;
    case InputEvent::Kind::KeyUp:
      KeyUp(s, e.key);
      return;
    case InputEvent::Kind::PadAdded:
    case InputEvent::Kind::PadRemoved:
    case InputEvent::Kind::PadButtonDown:
    case InputEvent::Kind::PadButtonUp:
    case InputEvent::Kind::PadAxisMoved:
      ApplyPad(s, e);
      return;
    case InputEvent::Kind::MouseButtonDown:
      // Button 0 is refused here because pointer 0 drives it in ApplyPointer.
      if (e.button > 0 && e.button < kMouseButtons && !s.mouseHeld[e.button])
        s.mouseHeld[e.button] = s.mouseDown[e.button] = true;
      return;
    case InputEvent::Kind::MouseButtonUp:
      if (e.button > 0 && e.button < kMouseButtons && s.mouseHeld[e.button]) {
        s.mouseHeld[e.button] = false;
        s.mouseUp[e.button] = true;
      }
      return;
    case InputEvent::Kind::Text:
      s.typed += e.text;
      return;
    default:
      ApplyPointer(s, e);
  }
}

bool ValidButton(int button) {
  return button >= 0 && button < kMouseButtons;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return KeyIndex(key) != 0 && S().held[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
  return KeyIndex(key) != 0 && S().down[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
  return KeyIndex(key) != 0 && S().up[KeyIndex(key)];
}
bool Input::anyKey() {
  const State& s = S();
  return s.held.any() || s.padHeld.any() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
  const State& s = S();
  return s.down.any() || s.padDown.any() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && S().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && S().mouseUp[button];
}
Vector3 Input::mousePosition() {
  return S().mousePosition;
}

// Turning multi-touch off in mid-gesture hides the extra touches without removing them; GetTouch
// checks against this same limit.
int Input::touchCount() {
  const int n = static_cast<int>(S().touches.size());
  return multiTouchEnabled ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount())
    throw std::out_of_range("Input::GetTouch(" + std::to_string(index) + "): there are " +
                            std::to_string(touchCount()) + " touches this frame");
  return S().touches[static_cast<size_t>(index)];
}

bool Input::GetPadButton(PadButton button) {
  return PadIndex(button) != 0 && S().padHeld[PadIndex(button)];
}
bool Input::GetPadButtonDown(PadButton button) {
  return PadIndex(button) != 0 && S().padDown[PadIndex(button)];
}
bool Input::GetPadButtonUp(PadButton button) {
  return PadIndex(button) != 0 && S().padUp[PadIndex(button)];
}
float Input::GetPadAxis(PadAxis axis) {
  const auto a = static_cast<size_t>(axis);
  return a < kPadAxisCount ? S().padAxes[a] : 0.0f;
}
int Input::padCount() {
  return static_cast<int>(S().pads.size());
}
int Input::padInUse() {
  return S().padInUse;
}
bool Input::padInUseRemoved() {
  return S().padInUseRemoved;
}

// The view is into `typed`, so copy it to keep it beyond the next Poll or Reset.
std::string_view Input::inputString() {
  return S().typed;
}

const std::vector<InputEvent>& Input::pointerEvents() {
  return S().pointerEvents;
}

// Takes ownership and destroys the previous source, but leaves held keys and touches as they were.
void Input::SetSource(std::unique_ptr<InputSource> source) {
  S().source = std::move(source);
}
InputSource* Input::source() {
  return S().source.get();
}
ScriptedInput* Input::scripted() {
  return dynamic_cast<ScriptedInput*>(S().source.get());
}

void Input::Poll(int64_t frame) {
  State& s = S();
  s.down.reset();
  s.up.reset();
  for (int b = 0; b < kMouseButtons; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
  s.typed.clear();
  s.pointerEvents.clear();
  // Must be emptied before the replay below, or the held-back events would be deferred again on
  // every poll.
  s.deferredIds.clear();
  s.padDown.reset();
  s.padUp.reset();
  s.padInUseRemoved = false;
  // Lifted touches have had their one visible frame; the survivors start as Stationary until a
  // move arrives.
  std::erase_if(s.touches, Lifted);
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.raw.clear();
  // Last poll's leftovers become the head of this one's list, ahead of what the source appends,
  // which keeps each finger's order. The swap also hands the emptied buffer to `deferred`, so
  // Apply can defer events while `raw` is being walked.
  s.raw.swap(s.deferred);
  if (s.source) s.source->Poll(frame, s.raw);
  for (auto& e : s.raw) Apply(s, e);
}

// Held keys and buttons vanish without up edges. The source is destroyed too, so install a new one
// after this call, not before.
void Input::Reset() {
  State& s = S();
  s.source.reset();
  s.held.reset();
  s.down.reset();
  s.up.reset();
  for (int b = 0; b < kMouseButtons; ++b) s.mouseHeld[b] = s.mouseDown[b] = s.mouseUp[b] = false;
  s.mousePosition = {};
  s.touches.clear();
  s.ignored.clear();
  s.deferredIds.clear();
  s.raw.clear();
  s.deferred.clear();
  s.pointerEvents.clear();
  s.typed.clear();
  s.pads.clear();
  s.padInUse = kNoPad;
  s.padHeld.reset();
  s.padDown.reset();
  s.padUp.reset();
  s.padAxes = {};
  s.padInUseRemoved = false;
  multiTouchEnabled = true;
}

}  // namespace engine
