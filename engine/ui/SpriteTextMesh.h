#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

/// The sprite toolkit's text in the world (a countdown, a score), placed by its anchor at its object.
class SpriteTextMesh : public Renderer {
 public:
  std::string text;
  Color color = Color::white();
  int fontSize = 0;  ///< 0: the font's own size
  TextAnchor anchor = TextAnchor::MiddleCenter;
  std::string font;  ///< a font asset path; empty: the default font

  /// Bound by name (a label changed by a scene event).
  void SetText(const std::string& value) { text = value; }
};

}  // namespace engine
