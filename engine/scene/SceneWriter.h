#pragma once
#include <nlohmann/json.hpp>

#include "engine/scene/ScenePlan.h"

namespace engine {

class Scene;
class SceneTemplates;

/// Writes a scene back as a scene file: every object with its transform, components and their field values
/// (through the registry's writers), and the templates as they were written. Included files are written into
/// the one file. Reading the result and writing it again gives the same JSON.
class SceneWriter {
 public:
  /// `ids`: the ids objects had in the file they came from (kept); an object that is referred to and has none
  /// gets one made from its name. A field referring to something outside the scene is left out, with a
  /// warning.
  static nlohmann::json Write(const Scene& scene, const SceneIds* ids = nullptr,
                              const SceneTemplates* templates = nullptr);
};

}  // namespace engine
