/*
 * Lists the text mesh for drawing while it is enabled, and works out line height and anchor
 * position from its settings.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/RenderWorld.h"

namespace engine {

TextMesh::~TextMesh() {
  RenderWorld::textMeshes().Remove(this, live_.place);
}

void TextMesh::OnEnable() {
  if (live_.place < 0) RenderWorld::textMeshes().Add(this, live_.place);
}

void TextMesh::OnDisable() {
  RenderWorld::textMeshes().Remove(this, live_.place);
}

float TextMesh::lineHeight() const {
  constexpr float kDefaultFontSize = 13;
  constexpr float kPixelsPerUnit = 10;
  // With both factors at 1, font size 20 gives 2 units and size 0 gives 1.3.
  return characterSize * (fontSize > 0 ? static_cast<float>(fontSize) : kDefaultFontSize) / kPixelsPerUnit *
         lineSpacing;
}

Vector2 TextMesh::anchorPivot() const {
  const int i = static_cast<int>(anchor);
  // MiddleRight is 5: column 2 gives x = 1, row 1 gives y = 0.5.
  return Vector2(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
}

}  // namespace engine
