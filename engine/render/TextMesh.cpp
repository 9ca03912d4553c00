#include "engine/render/TextMesh.h"

#include "engine/render/RenderWorld.h"

namespace engine {

TextMesh::TextMesh(const TextMesh& other)
    : Behaviour(other),
      text(other.text),
      color(other.color),
      fontSize(other.fontSize),
      characterSize(other.characterSize),
      lineSpacing(other.lineSpacing),
      anchor(other.anchor),
      alignment(other.alignment),
      font(other.font) {}

TextMesh::~TextMesh() {
  if (listed_) RenderWorld::textMeshes().Remove(this);
}

void TextMesh::OnEnable() {
  if (!listed_) RenderWorld::textMeshes().Add(this);
  listed_ = true;
}

void TextMesh::OnDisable() {
  if (listed_) RenderWorld::textMeshes().Remove(this);
  listed_ = false;
}

float TextMesh::lineHeight() const {
  constexpr float kDefaultFontSize = 13;
  constexpr float kPixelsPerUnit = 10;
  return characterSize * (fontSize > 0 ? static_cast<float>(fontSize) : kDefaultFontSize) / kPixelsPerUnit *
         lineSpacing;
}

Vector2 TextMesh::anchorPivot() const {
  const int i = static_cast<int>(anchor);
  return Vector2(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
}

}  // namespace engine
