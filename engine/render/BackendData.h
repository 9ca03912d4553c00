#pragma once

namespace engine {

/// What a drawing backend keeps for one resource (a GL texture, a framebuffer). The resource owns it, so it
/// goes when the resource goes; the null backend makes none.
struct BackendData {
  virtual ~BackendData() = default;
};

}  // namespace engine
