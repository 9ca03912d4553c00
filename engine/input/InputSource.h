#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// Where input comes from: the desktop player's window events, or a script (tests, replays).
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Step 1 of frame `frame` (Time::frameCount): appends, in order, what happened since the previous poll.
  virtual void Poll(int64_t frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
