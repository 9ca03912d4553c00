/*
 * Checks Instantiate by writing a scene that holds both the originals and their copies, then
 * bringing each pair to a comparable form. The originals and copies carry different ids, so
 * Normalised first maps every id in a tree to its position there, then rewrites references through
 * that map and drops the ids. Pairing relies on order: originals come first in the written scene,
 * and the holder of the copies follows them.
 */
#include "engine/testing/CopyCheck.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTemplates.h"
#include "engine/scene/SceneWriter.h"

namespace engine {

namespace {

using Places = std::unordered_map<std::string, std::string>;

// The id of every object of the written tree, by its place ("/0/2": the third child of the first child).
void CollectPlaces(const nlohmann::json& obj, const std::string& place, Places& places) {
  // The tree's own root has the empty place, so places are relative and match between an original
  // and its copy.
  if (auto id = obj.find("id"); id != obj.end()) places[id->get<std::string>()] = place;
  if (auto children = obj.find("children"); children != obj.end())
    for (size_t i = 0; i < children->size(); ++i)
      CollectPlaces((*children)[i], place + "/" + std::to_string(i), places);
}

// References into the tree become references to places; references out of it stay as they are.
void ReplaceReferences(nlohmann::json& value, const Places& places) {
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    if (s.size() < 2 || s[0] != '@') return;
    const std::string_view body = std::string_view(s).substr(1);
    const size_t colon = body.find(':');
    const std::string id(body.substr(0, colon));
    // With id 17 at "/0/2", "@17:Body" becomes "@/0/2:Body", and "@17" becomes "@/0/2". The new
    // string is complete before the assignment, which matters because body views the text being
    // replaced.
    if (auto it = places.find(id); it != places.end())
      value = "@" + it->second + (colon == std::string_view::npos ? "" : std::string(body.substr(colon)));
    return;
  }
  if (value.is_object()) {
    // Removes ids at every depth, so the places must have been collected before this runs.
    value.erase("id");
    for (auto& [key, item] : value.items()) ReplaceReferences(item, places);
  } else if (value.is_array()) {
    for (auto& item : value) ReplaceReferences(item, places);
  }
}

nlohmann::json Normalised(nlohmann::json tree) {
  Places places;
  CollectPlaces(tree, "", places);
  ReplaceReferences(tree, places);
  tree.erase("name");  // the copy's root is named "<name>(Clone)"
  return tree;
}

}  // namespace

std::vector<WrittenCopy> CopyEveryRoot(Engine& engine, const std::filesystem::path& sceneFile,
                                       const std::string& sceneName, int buildIndex) {
  SceneLoader loader(engine, SceneSource::File(sceneFile, sceneName, buildIndex), SourceDir() / "content");
  if (!loader.Run()) throw std::runtime_error(loader.error());
  std::unique_ptr<Scene> scene = loader.TakeScene();
  const SceneIds ids = loader.TakeIds();

  // Taken before the holder exists, so the holder is not among the roots to copy.
  std::vector<GameObject*> originals = scene->GetRootGameObjects();
  if (originals.empty()) return {};
  GameObject* holder = engine.CreateGameObject("Copies", nullptr, scene.get());
  // Must come before the copying, or the copies would be created under an active parent.
  holder->SetActive(false);
  for (GameObject* root : originals) Instantiate(root, &holder->transform());

  const nlohmann::json written = SceneWriter::Write(*scene, &ids);
  const nlohmann::json& objects = written.at("objects");
  // The holder was created last, so its index equals the number of originals, and its child i is
  // the copy of root i.
  const nlohmann::json& copies = objects.at(originals.size()).at("children");
  std::vector<WrittenCopy> out;
  for (size_t i = 0; i < originals.size(); ++i)
    out.push_back({originals[i]->name(), Normalised(objects.at(i)), Normalised(copies.at(i))});
  return out;
}

}  // namespace engine
