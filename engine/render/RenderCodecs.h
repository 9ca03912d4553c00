#pragma once
#include <memory>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"  // FieldCodec.h needs GameObject complete
#include "engine/math/Rect.h"

namespace engine {

class Texture2D;
class Material;
class Mesh;
class AnimationClip;
struct AnimatorParameter;

/// [x, y, width, height].
template <>
struct FieldCodec<Rect> {
  static void Read(const nlohmann::json& j, Rect& v, FieldContext&) {
    auto a = detail::NumbersOf<4>(j, "a rectangle [x, y, width, height]");
    v = Rect(a[0], a[1], a[2], a[3]);
  }
  static nlohmann::json Write(const Rect& v, FieldContext&) { return {v.x, v.y, v.width, v.height}; }
  static void Remap(Rect&, const ObjectRemap&) {}
};

/// A texture is an asset path below the content folder ("textures/wood.png"); null is none. A file that
/// is missing or cannot be decoded is an error naming the path.
template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<Texture2D>& v, FieldContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<Texture2D>& v, FieldContext& ctx);
  static void Remap(std::shared_ptr<Texture2D>&, const ObjectRemap&) {}
};

/// A material is an asset path to a material file (shared by every field naming the same file), or the
/// material written in place: {"name": "Hull", "shader": "Standard", "color": [1, 0, 0, 1],
/// "mainTexture": "textures/hull.png", "mainTextureOffset": [0, 0], "mainTextureScale": [1, 1],
/// "floats": {"_Glossiness": 0.5}, "colors": {"_EmissionColor": [0, 0, 0]}, "textures": {"_Detail": "..."}}.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<Material>& v, FieldContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<Material>& v, FieldContext& ctx);
  static void Remap(std::shared_ptr<Material>&, const ObjectRemap&) {}
};

/// A mesh is a primitive name ("cube", "sphere", "plane", "quad", "cylinder", "capsule") or an asset path to
/// an OBJ file; null is none.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<Mesh>& v, FieldContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<Mesh>& v, FieldContext& ctx);
  static void Remap(std::shared_ptr<Mesh>&, const ObjectRemap&) {}
};

/// A clip is written in place (see AnimationClip) or is an asset path to a JSON file holding one.
template <>
struct FieldCodec<std::shared_ptr<const AnimationClip>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<const AnimationClip>& v, FieldContext& ctx);
  static nlohmann::json Write(const std::shared_ptr<const AnimationClip>& v, FieldContext& ctx);
  static void Remap(std::shared_ptr<const AnimationClip>&, const ObjectRemap&) {}
};

/// {"name": "Speed", "type": "Float", "value": 0}; the type defaults to Float and the value to 0.
template <>
struct FieldCodec<AnimatorParameter> {
  static void Read(const nlohmann::json& j, AnimatorParameter& v, FieldContext& ctx);
  static nlohmann::json Write(const AnimatorParameter& v, FieldContext& ctx);
  static void Remap(AnimatorParameter&, const ObjectRemap&) {}
};

namespace detail {
/// Reads a material written in place; texture paths are found below `assetRoot`.
std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& j, const std::filesystem::path& assetRoot);
}  // namespace detail

}  // namespace engine
