/*
 * Converts animation clips to and from JSON, checking them on the way in. Read works on a local
 * clip and assigns it only at the end, so a rejected clip leaves the caller's value untouched.
 * Keys left out keep the struct's defaults, such as 30 fps.
 */
#include "engine/ui/SpriteAnimationClip.h"

namespace engine {

void FieldCodec<SpriteAnimationClip>::Read(const nlohmann::json& j, SpriteAnimationClip& v,
                                           FieldContext& ctx) {
  if (!j.is_object())
    throw FieldError("expected a clip {\"name\": ..., \"frames\": [...], \"fps\": 12, \"loop\": true}");
  SpriteAnimationClip out;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    try {
      if (key == "name")
        FieldCodec<std::string>::Read(*it, out.name, ctx);
      else if (key == "frames")
        FieldCodec<std::vector<std::string>>::Read(*it, out.frames, ctx);
      else if (key == "fps")
        FieldCodec<float>::Read(*it, out.fps, ctx);
      else if (key == "loop")
        FieldCodec<bool>::Read(*it, out.loop, ctx);
      else
        throw FieldError("unknown key '" + key + "' (name, frames, fps, loop)");
    } catch (FieldError& e) {
      // Puts the key in front of the inner path, so an error at "/2" inside frames is reported at
      // "/frames/2".
      throw FieldError(e.what(), "/" + key + e.where);
    }
  }
  if (out.name.empty()) throw FieldError("a clip needs a \"name\"");
  // Written as a negation so that NaN is refused too.
  if (!(out.fps > 0)) throw FieldError("fps must be above 0", "/fps");
  v = std::move(out);
}

nlohmann::json FieldCodec<SpriteAnimationClip>::Write(const SpriteAnimationClip& v, FieldContext& ctx) {
  return {{"name", v.name},
          {"frames", FieldCodec<std::vector<std::string>>::Write(v.frames, ctx)},
          {"fps", v.fps},
          {"loop", v.loop}};
}

}  // namespace engine
