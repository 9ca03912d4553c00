/*
 * Bakes characters 32 to 255 of a TrueType file into one texture and measures text with the
 * result. Load packs the glyph bitmaps, then stores each glyph's quad and advance at the bake
 * size, and Measure scales from those. NextChar turns UTF-8 into either a line break or a
 * character with a baked entry, which LineWidth relies on.
 */
#include "engine/drivers/gl/GlFont.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

bool GlFont::Load(const std::filesystem::path& file, const std::shared_ptr<GlContextLife>& life,
                  std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  // A missing file reads as no bytes, and the empty check has to come first because the stb calls
  // read the buffer.
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    error = "font '" + file.string() + "': missing or not a TrueType font (Debian package fonts-dejavu-core)";
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasSize) * kAtlasSize);
  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    error = "font '" + file.string() + "': cannot start the glyph atlas";
    return false;
  }
  stbtt_PackSetOversampling(&pack, 2, 2);
  const bool fits = stbtt_PackFontRange(&pack, ttf.data(), 0, kBakeSize, kFirst, kCount, packed.data()) != 0;
  stbtt_PackEnd(&pack);
  if (!fits) {
    error = "font '" + file.string() + "': the glyphs do not fit the atlas";
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  ascent_ = static_cast<float>(ascent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
  for (int c = 0; c < kCount; ++c) {
    // The pen starts at zero for each glyph, so what the call leaves in x is that glyph's advance.
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(packed.data(), kAtlasSize, kAtlasSize, c, &x, &y, &q, 0);
    // The packer works y down from the baseline with atlas rows from the top; the atlas goes up as it is,
    // so its first row is at v = 0 and only the glyph's y flips.
    glyphs_[static_cast<size_t>(c)] = {q.x0, -q.y1, q.x1, -q.y0, q.s0, q.t1, q.s1, q.t0, x};
  }
  atlas_ = std::make_unique<GlTexture>(life);
  atlas_->Set(kAtlasSize, kAtlasSize, 1, pixels.data(), true, false);
  return true;
}

int GlFont::NextChar(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int c = lead;
  int extra = 0;
  // The lead byte gives the top bits and the count of bytes to follow: for é, C3 A9, the 3 is
  // shifted by 6 and joined with 29 hex to make E9, 233.
  if (lead >= 0xF0)
    c = lead & 0x07, extra = 3;
  else if (lead >= 0xE0)
    c = lead & 0x0F, extra = 2;
  else if (lead >= 0xC0)
    c = lead & 0x1F, extra = 1;
  else if (lead >= 0x80)
    return '?';
  for (; extra > 0 && i < text.size(); --extra) {
    const auto next = static_cast<unsigned char>(text[i]);
    // The offending byte is not consumed, so it is decoded next as a character of its own.
    if ((next & 0xC0) != 0x80) return '?';
    c = (c << 6) | (next & 0x3F);
    ++i;
  }
  if (extra > 0) return '?';
  if (c == '\n') return c;
  // Callers subtract kFirst and index glyphs_ unchecked, so a result other than a line break has
  // to be in range.
  return c >= kFirst && c < kFirst + kCount ? c : '?';
}

float GlFont::LineWidth(std::string_view text, size_t from) const {
  float width = 0;
  while (from < text.size()) {
    const int c = NextChar(text, from);
    if (c == '\n') break;
    width += glyphs_[static_cast<size_t>(c - kFirst)].advance;
  }
  return width;
}

Vector2 GlFont::Measure(std::string_view text, float size, float lineSpacing) const {
  if (!loaded() || text.empty()) return Vector2::zero();
  const float k = size / kBakeSize;
  float widest = 0;
  int lines = 1;
  for (size_t i = 0; i < text.size();) {
    widest = std::max(widest, LineWidth(text, i));
    while (i < text.size() && text[i] != '\n') ++i;
    if (i < text.size()) {
      ++i;
      ++lines;
    }
  }
  // The last line takes one full height and the others are spaced: three lines at spacing 1.5 give
  // 4 line heights.
  return {widest * k, (lineHeight_ * (static_cast<float>(lines - 1) * lineSpacing + 1)) * k};
}

}  // namespace engine
