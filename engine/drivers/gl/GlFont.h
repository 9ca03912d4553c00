#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/drivers/gl/GlTexture.h"

namespace engine {

/// The default font (DejaVu Sans) baked once into a glyph atlas for the Latin-1 range, and the layout of
/// text blocks with it. Characters outside the atlas show as '?'.
class GlFont {
 public:
  /// A glyph's rectangle, y up, in the units of the size given to Layout, and its place in the atlas.
  struct Glyph {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
  };

  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  /// Reads the font file and bakes the atlas; false with `error` naming the file when it cannot.
  bool Load(const std::filesystem::path& file, const std::shared_ptr<GlContextLife>& life,
            std::string& error);
  bool loaded() const { return atlas_ != nullptr; }
  GLuint atlas() const { return atlas_ ? atlas_->id() : 0; }

  /// Lays out `text` (UTF-8, lines split at '\n') at font size `size` with its block placed so that `pivot`
  /// (0..1 of the block each way, y up) sits at the origin; lines aligned 0 left, 1 centre, 2 right.
  /// Calls `emit(const Glyph&)` for every visible glyph.
  template <typename Emit>
  void Layout(std::string_view text, float size, Vector2 pivot, int alignment, float lineSpacing,
              Emit&& emit) const;
  /// The width of the widest line and the block's height, at font size `size`.
  Vector2 Measure(std::string_view text, float size, float lineSpacing) const;

 private:
  static constexpr int kFirst = 32, kCount = 224, kAtlasSize = 1024;
  static constexpr float kBakeSize = 32;
  struct Baked {
    float x0, y0, x1, y1;  // offsets from the pen, y up, at bake size
    float u0, v0, u1, v1;
    float advance;
  };
  // Decodes one UTF-8 character at `i`, moving past it; anything outside the atlas becomes '?'.
  static int NextChar(std::string_view text, size_t& i);
  float LineWidth(std::string_view text, size_t from) const;

  std::unique_ptr<GlTexture> atlas_;
  std::array<Baked, kCount> glyphs_{};
  float ascent_ = 0, lineHeight_ = 0;  // at bake size
};

template <typename Emit>
void GlFont::Layout(std::string_view text, float size, Vector2 pivot, int alignment, float lineSpacing,
                    Emit&& emit) const {
  if (!loaded() || text.empty() || size <= 0) return;
  const float k = size / kBakeSize;
  const Vector2 block = Measure(text, size, lineSpacing);
  const float left = -pivot.x * block.x;
  const float top = (1 - pivot.y) * block.y;
  const float advance = lineHeight_ * k * lineSpacing;
  float baseline = top - ascent_ * k;
  size_t i = 0;
  bool lineStart = true;
  float pen = 0;
  while (i < text.size()) {
    if (lineStart) {
      const float width = LineWidth(text, i) * k;
      pen = left + (alignment == 1 ? (block.x - width) * 0.5f : alignment == 2 ? block.x - width : 0.0f);
      lineStart = false;
    }
    const int c = NextChar(text, i);
    if (c == '\n') {
      baseline -= advance;
      lineStart = true;
      continue;
    }
    const Baked& g = glyphs_[static_cast<size_t>(c - kFirst)];
    if (g.x1 > g.x0)
      emit(Glyph{pen + g.x0 * k, baseline + g.y0 * k, pen + g.x1 * k, baseline + g.y1 * k, g.u0, g.v0, g.u1,
                 g.v1});
    pen += g.advance * k;
  }
}

}  // namespace engine
