#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Engine;

/// One root object of a scene file next to its copy, both as the SceneWriter writes them, with the names of
/// the two roots and the ids inside each tree replaced by the places of the objects they name, so that the
/// two are equal exactly when the copy holds what the original holds.
struct WrittenCopy {
  std::string root;  ///< the original's name
  nlohmann::json original;
  nlohmann::json copy;
};

/// Loads the scene file without running it, copies every root with Instantiate (under an object that is
/// never active, so no hook of a copy changes it before it is written), writes the scene and gives each root
/// with its copy. Throws std::runtime_error with the loader's message when the file does not load.
std::vector<WrittenCopy> CopyEveryRoot(Engine& engine, const std::filesystem::path& sceneFile,
                                       const std::string& sceneName, int buildIndex);

}  // namespace engine
