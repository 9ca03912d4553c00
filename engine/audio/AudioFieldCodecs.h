/*
 * Translates clips, mixers and mixer groups between scene JSON and live objects. Reading joins the
 * written path to the asset root and goes through the shared Load functions, so fields naming the
 * same file get the same object. Load errors become FieldError, and the field is assigned only
 * once everything succeeded, so a throw leaves its old value. Writing turns the object's path back
 * into text relative to the asset root.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
/// An asset's path as a scene writes it: relative to the content folder when it lies inside it.
inline std::string AssetPathText(const std::filesystem::path& path, const FieldContext& ctx) {
  // This works on the text of the paths alone and does not touch the disk. With root
  // "/game/content", "/game/content/sounds/a.wav" becomes "sounds/a.wav", while
  // "/game/shared/a.wav" gives "../shared/a.wav" and is written in full instead. The result is
  // empty when only one of the two paths is absolute.
  const auto relative = path.lexically_normal().lexically_relative(ctx.AssetRoot().lexically_normal());
  if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return path.generic_string();
}
}  // namespace detail

/// A clip field is the clip's path under the content folder ("sounds/click.wav"); null is none.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& v, FieldContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string())
      throw FieldError("expected the path of a sound file, got " + std::string(j.type_name()));
    std::string error;
    // Joining an absolute path to the root yields that absolute path, so files written in full by
    // AssetPathText load again.
    auto clip = AudioClip::Load(ctx.AssetRoot() / j.get<std::string>(), error);
    if (!clip) throw FieldError(error);
    v = std::move(clip);
  }
  static nlohmann::json Write(const std::shared_ptr<AudioClip>& v, FieldContext& ctx) {
    // A clip made in code has no file to name, so it is written as null.
    if (!v || v->path().empty()) return nullptr;
    return detail::AssetPathText(v->path(), ctx);
  }
  // The value holds no reference to a scene object, so there is nothing to remap.
  static void Remap(std::shared_ptr<AudioClip>&, const ObjectRemap&) {}
};

/// A mixer field is the mixer file's path under the content folder ("sounds/main.mixer.json").
template <>
struct FieldCodec<std::shared_ptr<AudioMixer>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<AudioMixer>& v, FieldContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string())
      throw FieldError("expected the path of a mixer file, got " + std::string(j.type_name()));
    std::string error;
    auto mixer = AudioMixer::Load(ctx.AssetRoot() / j.get<std::string>(), error);
    if (!mixer) throw FieldError(error);
    v = std::move(mixer);
  }
  static nlohmann::json Write(const std::shared_ptr<AudioMixer>& v, FieldContext& ctx) {
    if (!v || v->path().empty()) return nullptr;
    return detail::AssetPathText(v->path(), ctx);
  }
  static void Remap(std::shared_ptr<AudioMixer>&, const ObjectRemap&) {}
};

/// A mixer group is "<mixer path>#<group name>" ("sounds/main.mixer.json#Music"); null is none.
template <>
struct FieldCodec<AudioMixerGroup> {
  static void Read(const nlohmann::json& j, AudioMixerGroup& v, FieldContext& ctx) {
    if (j.is_null()) {
      v = {};
      return;
    }
    if (!j.is_string())
      throw FieldError("expected \"<mixer file>#<group>\", got " + std::string(j.type_name()));
    const std::string text = j.get<std::string>();
    // The last '#' splits the text, so a path may contain one but a group name may not. A text
    // ending in '#' names no group and is refused.
    const auto hash = text.rfind('#');
    if (hash == std::string::npos || hash + 1 == text.size())
      throw FieldError("expected \"<mixer file>#<group>\", got '" + text + "'");
    std::string error;
    auto mixer = AudioMixer::Load(ctx.AssetRoot() / text.substr(0, hash), error);
    if (!mixer) throw FieldError(error);
    auto group = mixer->FindGroup(text.substr(hash + 1));
    if (!group)
      throw FieldError("mixer '" + text.substr(0, hash) + "' has no group '" + text.substr(hash + 1) + "'");
    // The group holds a shared pointer to its mixer, which keeps the mixer alive after the local
    // one goes.
    v = std::move(group);
  }
  static nlohmann::json Write(const AudioMixerGroup& v, FieldContext& ctx) {
    if (!v || v.mixer->path().empty()) return nullptr;
    return detail::AssetPathText(v.mixer->path(), ctx) + "#" + std::string(v.name());
  }
  static void Remap(AudioMixerGroup&, const ObjectRemap&) {}
};

}  // namespace engine
