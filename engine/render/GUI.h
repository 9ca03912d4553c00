#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture2D;

/// Immediate drawing from OnGUI: textures tinted by `color`, in screen pixels from the bottom-left corner,
/// over the whole picture of the same frame (above the interface, below the adverts).
class GUI {
 public:
  /// The tint of the next DrawTexture calls.
  static inline Color color = Color::white();

  struct Quad {
    Rect rect;
    std::shared_ptr<Texture2D> texture;  ///< None draws the tint alone.
    Color tint;
  };

  static void DrawTexture(const Rect& rect, std::shared_ptr<Texture2D> texture);
  /// What is waiting to be drawn, in drawing order.
  static const std::vector<Quad>& queued() { return queued_; }
  /// Forgets what was drawn (the render subsystem, once the picture is finished).
  static void Clear() { queued_.clear(); }

 private:
  static inline std::vector<Quad> queued_;
};

}  // namespace engine
