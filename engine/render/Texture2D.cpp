/*
 * Holds RGBA pixels in one byte array, bottom row first, and converts between that and float
 * colours, image files and PNG output. Both loading and writing flip the rows, since image files
 * start at the top.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

namespace engine {

namespace {
// Clamps first so the cast stays in range, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = ToByte(fill.r);
    pixels_[i + 1] = ToByte(fill.g);
    pixels_[i + 2] = ToByte(fill.b);
    pixels_[i + 3] = ToByte(fill.a);
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Four bytes per pixel: in a picture 10 wide, (2, 1) starts at byte 48.
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  // Writes outside the picture are dropped, unlike reads, which take the nearest edge pixel.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // Pictures are stored top row first; the GPU wants the bottom row first.
  stbi_set_flip_vertically_on_load_thread(1);
  // The final 4 asks for RGBA whatever the file holds, so the copy below can count on four bytes
  // per pixel.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "cannot be read";
    return nullptr;
  }
  auto tex = std::make_shared<Texture2D>(w, h);
  std::copy(data, data + static_cast<size_t>(w) * h * 4, tex->pixels_.begin());
  stbi_image_free(data);
  return tex;
}

bool Texture2D::WritePng(const std::filesystem::path& file) const {
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(file.string().c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

std::shared_ptr<Texture2D> Texture2D::StandIn(std::string name) {
  auto tex = std::make_shared<Texture2D>(1, 1, Color::magenta());
  tex->name_ = std::move(name);
  tex->standIn_ = true;
  return tex;
}

}  // namespace engine
