#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

/// One named run of frames for a sprite animator: texture names shown at `fps`, once or over and over.
struct SpriteAnimationClip {
  std::string name;
  std::vector<std::string> frames;
  float fps = 30;
  bool loop = true;
};

/// In scene files: {"name": "spin", "frames": ["coin1", "coin2"], "fps": 12, "loop": true}.
template <>
struct FieldCodec<SpriteAnimationClip> {
  static void Read(const nlohmann::json& j, SpriteAnimationClip& v, FieldContext& ctx);
  static nlohmann::json Write(const SpriteAnimationClip& v, FieldContext& ctx);
  static void Remap(SpriteAnimationClip&, const ObjectRemap&) {}
};

}  // namespace engine
