#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

/// Input written in advance, for tests and replays: each event is delivered at the poll of the frame it names
/// (Time::frameCount), or at the next poll when the frame is 0 or already past. Events of one frame keep the
/// order they were added in.
class ScriptedInput : public InputSource {
 public:
  static constexpr int64_t kNextFrame = 0;

  void KeyDown(KeyCode key, int64_t frame = kNextFrame);
  void KeyUp(KeyCode key, int64_t frame = kNextFrame);
  void PointerDown(Vector2 position, int pointerId = 0, int64_t frame = kNextFrame);
  void PointerMove(Vector2 position, int pointerId = 0, int64_t frame = kNextFrame);
  void PointerUp(Vector2 position, int pointerId = 0, int64_t frame = kNextFrame);
  void PointerCancel(int pointerId = 0, int64_t frame = kNextFrame);
  void MouseButtonDown(int button, int64_t frame = kNextFrame);
  void MouseButtonUp(int button, int64_t frame = kNextFrame);
  void Type(std::string text, int64_t frame = kNextFrame);
  /// Game pads: plugged in, unplugged, a button, a stick or trigger moved to `value`.
  void PadAdded(int pad = 0, int64_t frame = kNextFrame);
  void PadRemoved(int pad = 0, int64_t frame = kNextFrame);
  void PadButtonDown(PadButton button, int pad = 0, int64_t frame = kNextFrame);
  void PadButtonUp(PadButton button, int pad = 0, int64_t frame = kNextFrame);
  void PadAxis(engine::PadAxis axis, float value, int pad = 0, int64_t frame = kNextFrame);
  /// Any event, for replays recorded from a real source.
  void Add(InputEvent event, int64_t frame = kNextFrame);

  /// Events not delivered yet.
  size_t pending() const { return queue_.size(); }

  void Poll(int64_t frame, std::vector<InputEvent>& out) override;

 private:
  struct Scheduled {
    int64_t frame;
    InputEvent event;
  };
  std::vector<Scheduled> queue_;  // kept sorted by frame, stable within a frame
};

}  // namespace engine
