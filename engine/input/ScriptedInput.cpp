/*
 * Keeps scripted events in one queue sorted by frame until a poll reaches them. The named methods
 * wrap their arguments in an InputEvent and pass it to Add, which finds its place; Poll takes the
 * due events off the front. Poll stops at the first event that is not yet due, so it relies on the
 * order Add keeps.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Add(InputEvent event, int64_t frame) {
  // upper_bound lands behind entries of the same frame, which keeps them in the order added: with
  // frames 0, 5, 5, 9 queued, another 5 goes in just before the 9.
  auto at = std::upper_bound(queue_.begin(), queue_.end(), frame,
                             [](int64_t f, const Scheduled& s) { return f < s.frame; });
  queue_.insert(at, Scheduled{frame, std::move(event)});
}

void ScriptedInput::KeyDown(KeyCode key, int64_t frame) {
  Add(InputEvent::Key(InputEvent::Kind::KeyDown, key), frame);
}
void ScriptedInput::KeyUp(KeyCode key, int64_t frame) {
  Add(InputEvent::Key(InputEvent::Kind::KeyUp, key), frame);
}
void ScriptedInput::PointerDown(Vector2 position, int pointerId, int64_t frame) {
  Add(InputEvent::Pointer(InputEvent::Kind::PointerDown, pointerId, position), frame);
}
void ScriptedInput::PointerMove(Vector2 position, int pointerId, int64_t frame) {
  Add(InputEvent::Pointer(InputEvent::Kind::PointerMove, pointerId, position), frame);
}
void ScriptedInput::PointerUp(Vector2 position, int pointerId, int64_t frame) {
  Add(InputEvent::Pointer(InputEvent::Kind::PointerUp, pointerId, position), frame);
}
void ScriptedInput::PointerCancel(int pointerId, int64_t frame) {
  Add(InputEvent::Pointer(InputEvent::Kind::PointerCancel, pointerId, {}), frame);
}
void ScriptedInput::MouseButtonDown(int button, int64_t frame) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseButtonDown;
  e.button = button;
  Add(std::move(e), frame);
}
void ScriptedInput::MouseButtonUp(int button, int64_t frame) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseButtonUp;
  e.button = button;
  Add(std::move(e), frame);
}
void ScriptedInput::Type(std::string text, int64_t frame) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = std::move(text);
  Add(std::move(e), frame);
}

void ScriptedInput::PadAdded(int pad, int64_t frame) {
  Add(InputEvent::Pad(InputEvent::Kind::PadAdded, pad), frame);
}
void ScriptedInput::PadRemoved(int pad, int64_t frame) {
  Add(InputEvent::Pad(InputEvent::Kind::PadRemoved, pad), frame);
}
void ScriptedInput::PadButtonDown(PadButton button, int pad, int64_t frame) {
  Add(InputEvent::PadButtonEvent(true, button, pad), frame);
}
void ScriptedInput::PadButtonUp(PadButton button, int pad, int64_t frame) {
  Add(InputEvent::PadButtonEvent(false, button, pad), frame);
}
// The type is written engine::PadAxis because this method's name hides it inside the class.
void ScriptedInput::PadAxis(engine::PadAxis axis, float value, int pad, int64_t frame) {
  Add(InputEvent::PadAxisEvent(axis, value, pad), frame);
}

void ScriptedInput::Poll(int64_t frame, std::vector<InputEvent>& out) {
  // Counts the events due by now, including those of skipped frames: with 0, 3, 7 queued, a poll
  // at frame 3 delivers two and leaves the 7.
  size_t n = 0;
  while (n < queue_.size() && queue_[n].frame <= frame) ++n;
  // Appends without clearing `out`, since Input::Poll may already have put held-back events there.
  // The moved-from entries are erased right after.
  for (size_t i = 0; i < n; ++i) out.push_back(std::move(queue_[i].event));
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace engine
