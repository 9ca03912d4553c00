#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/BackendData.h"
#include "engine/render/RenderCodecs.h"

namespace engine {

/// A picture in memory, 8-bit RGBA rows from the bottom up as the GPU takes them. Textures are shared
/// resources (`std::shared_ptr<Texture2D>`); load them through Resources or a scene file's asset path.
class Texture2D {
 public:
  Texture2D(int width, int height, Color fill = Color::white());
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// The resource name or asset path it was loaded from; empty for one made in code.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The path below the content folder it was loaded from (for writing scenes back); empty otherwise.
  const std::string& assetPath() const { return assetPath_; }
  void SetAssetPath(std::string path) { assetPath_ = std::move(path); }
  /// True for the 1x1 magenta picture that stands in for one that could not be loaded.
  bool isStandIn() const { return standIn_; }

  /// (0, 0) is the bottom-left pixel; outside the picture the nearest edge pixel is read.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  /// Marks the pixels changed so the backend uploads them again before the next draw.
  void Apply() { ++revision_; }
  uint32_t revision() const { return revision_; }

  /// Decodes a PNG (or any format the image decoder reads). Null, with `error` set, when it cannot.
  static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file, std::string* error);
  /// Writes the picture as a PNG file (screenshots, tools); false when the file cannot be written.
  bool WritePng(const std::filesystem::path& file) const;
  /// The magenta stand-in, named after what was missing.
  static std::shared_ptr<Texture2D> StandIn(std::string name);

  /// The backend's copy of the picture (a GL texture); null until a backend makes one.
  std::unique_ptr<BackendData> backendData;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  std::string name_;
  std::string assetPath_;
  bool standIn_ = false;
  uint32_t revision_ = 1;
};

}  // namespace engine
