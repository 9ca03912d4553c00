#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"  // FieldCodec.h needs GameObject complete
#include "engine/core/Value.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/RenderCodecs.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

template <>
struct EnumNames<WrapMode> {
  static constexpr std::array<std::pair<std::string_view, WrapMode>, 5> values{{
      {"Default", WrapMode::Default},
      {"Once", WrapMode::Once},
      {"Loop", WrapMode::Loop},
      {"PingPong", WrapMode::PingPong},
      {"ClampForever", WrapMode::ClampForever},
  }};
};

/// What a curve drives on its target: one axis of the local position, rotation (Euler degrees) or scale,
/// or whether the target object is active (on when the value is 0.5 or more).
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Active
};

/// A call made by name when playback passes `time`: `functionName` on every behaviour of the animated
/// object, with the optional argument.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  Value arg;
};

/// A named, timed set of curves over the local transforms and activity of an object and of its children
/// (found by path, "child/grandchild"), with events. Clips are shared, read-only data
/// (`std::shared_ptr<const AnimationClip>`); playback state lives in the Animation component.
///
/// Scene form:
/// {"name": "win", "length": 2, "wrap": "once",
///  "curves": [{"path": "child/name", "property": "position.y", "keys": [[0, 0], [1, 2]]},
///             {"property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
///             {"path": "flag", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
///  "events": [{"time": 1.5, "function": "wait", "arg": 3}]}
/// Properties: position, rotation, scale (three curves at once, keys with [x, y, z]) or one axis of them
/// (".x", ".y", ".z"), and active. "length" defaults to the last key or event.
class AnimationClip {
 public:
  struct Curve {
    std::string path;  ///< empty: the animated object itself
    AnimatedProperty property;
    AnimationCurve curve;
  };

  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<Curve> curves;
  std::vector<AnimationEvent> events;  ///< in time order

  /// Sorts the events and fixes the length when it was left at 0.
  void Finish();

  /// Reads the scene form; throws FieldError naming the JSON pointer of the bad value.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j);
  nlohmann::json ToJson() const;
  /// Where the clip was loaded from (an asset path); empty when it was written inline or made in code.
  std::string assetPath;
};

}  // namespace engine
