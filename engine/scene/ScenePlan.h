#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
struct FieldInfo;
struct TypeInfo;

/// One parsed scene file (the scene itself or one of its includes), kept while anything built from it may
/// still need its JSON (the templates of the running scene).
struct SceneFile {
  std::filesystem::path path;
  std::string display;  ///< how messages name the file: "content/scenes/Gameplay.scene.json"
  nlohmann::json doc;
};

using SceneFiles = std::vector<std::shared_ptr<const SceneFile>>;

/// What is wrong with a scene and where: a file of the load and the JSON pointer of the offending value.
struct SceneFileError {
  uint32_t file = 0;
  std::string pointer;
  std::string message;
};

/// "scene '<file>': <pointer>: <message>".
std::string FormatSceneError(const SceneFileError& error, const SceneFiles& files);
/// A key as one step of a JSON pointer ("~" and "/" escaped).
std::string PointerStep(std::string_view key);

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
/// Objects of the running scene by their id in its file.
using SceneIds = std::unordered_map<std::string, Ref<GameObject>, StringHash, std::equal_to<>>;

/// One field value to set: the registry's field (null for a behaviour's "enabled") and the JSON it is set
/// from.
struct FieldPlan {
  const FieldInfo* field = nullptr;
  const nlohmann::json* value = nullptr;
  const std::string* key = nullptr;
};

struct ComponentPlan {
  const TypeInfo* type = nullptr;
  uint32_t object = 0;
  uint32_t slot = 0;  ///< position in the object's "components"
  uint32_t firstField = 0;
  uint32_t fieldCount = 0;
};

struct ObjectPlan {
  const nlohmann::json* node = nullptr;
  const std::string* name = nullptr;  ///< null: the default name
  const std::string* tag = nullptr;
  const std::string* id = nullptr;
  int32_t parent = -1;  ///< index in the plan, -1 for a root
  uint32_t slot = 0;    ///< position in the parent's "children" or the file's "objects"
  uint32_t file = 0;
  int layer = 0;
  bool active = true;
  bool lazy = false;  ///< named in the scene's "lazy" list: its children are made asleep (HoldChildren)
  Vector3 position{};
  Quaternion rotation = Quaternion::identity();
  Vector3 scale = Vector3::one();
  uint32_t firstComponent = 0;
  uint32_t componentCount = 0;
};

/// The checked, ready-to-build form of a tree set: a scene's roots (its file's and its includes') or one
/// template. Component types and fields are looked up once, when the plan is made; values stay JSON and are
/// read by the field codecs when the objects are built.
struct ScenePlan {
  std::string templateName;         ///< empty for a scene's own objects
  std::vector<ObjectPlan> objects;  ///< parents before their children, in hierarchy order
  std::vector<ComponentPlan> components;
  std::vector<FieldPlan> fields;
  /// Ids of this tree set: for a scene every object of the file and its includes, for a template its own.
  std::unordered_map<std::string_view, uint32_t> ids;

  std::string PointerOf(uint32_t object) const;
  std::string PointerOfComponent(uint32_t component) const;
};

}  // namespace engine
