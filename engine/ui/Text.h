#pragma once
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A text label on a canvas, laid out inside its RectTransform.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::string font;  ///< a font asset path; empty: the default font
};

}  // namespace engine
