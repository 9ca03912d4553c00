/*
 * Gathers names from scene JSON so that a control can be checked before any scene runs.
 * BuildListFiles supplies the paths, Read walks each file and its includes, and Has and
 * LeverRangeHas then answer from what was collected. The sets pool all the files read, so a
 * positive answer means that some scene has the piece, not that one particular scene does. Reading
 * must come first: on an empty catalog only "Back" is accepted.
 */
#include "app/ControlCatalog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

// The scene file itself is depth 0, so includes are followed down to depth 16 and ignored from 17
// on.
constexpr int kMaxIncludeDepth = 16;

bool IsPressable(std::string_view type) {
  return type == "SpriteButton" || type == "Button" || type == "Toggle";
}

}  // namespace

std::vector<std::filesystem::path> ControlCatalog::BuildListFiles(const std::filesystem::path& extra) {
  std::vector<std::filesystem::path> files;
  if (auto* scenes = engine::SceneManager::Current()) {
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    for (int k = 0; k < count; ++k) {
      std::string error;
      // A scene with no source or no file path is skipped, and its error text is dropped with it.
      if (auto source = scenes->SourceFor(k, error); source && !source->file.empty())
        files.push_back(source->file);
    }
  }
  if (!extra.empty()) files.push_back(extra);
  return files;
}

bool ControlCatalog::Read(const std::vector<std::filesystem::path>& sceneFiles, std::string& error) {
  for (const auto& f : sceneFiles)
    if (!ReadFile(f, error, 0)) return false;
  return true;
}

bool ControlCatalog::ReadFile(const std::filesystem::path& file, std::string& error, int depth) {
  // No record of visited files is kept, so this limit is what ends a file that includes itself.
  if (depth > kMaxIncludeDepth) return true;  // the loader itself reports include cycles
  std::ifstream in(file, std::ios::binary);
  // Parsing without exceptions yields a discarded value on bad syntax, and an unopened file yields
  // null; the check below turns both away.
  nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  // A scene that does not parse is the loader's to report, when a run reaches it.
  if (j.is_discarded() || !j.is_object()) return true;
  // The pointers refer into `j`, which must stay unmodified until the walk is done.
  std::vector<const nlohmann::json*> stack;
  auto pushAll = [&stack](const nlohmann::json& list) {
    if (list.is_array())
      for (const auto& o : list) stack.push_back(&o);
  };
  if (auto objects = j.find("objects"); objects != j.end()) pushAll(*objects);
  if (auto t = j.find("templates"); t != j.end() && t->is_object())
    for (const auto& [name, o] : t->items()) stack.push_back(&o);
  while (!stack.empty()) {
    const nlohmann::json& o = *stack.back();
    stack.pop_back();
    if (!o.is_object()) continue;
    const std::string name = o.value("name", std::string("GameObject"));
    objects_.insert(name);
    if (auto c = o.find("components"); c != o.end() && c->is_array())
      for (const auto& comp : *c) {
        if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string()) continue;
        const std::string type = comp["type"].get<std::string>();
        components_.insert(type);
        if (IsPressable(type)) pressable_.insert(name);
        if (type == "Pedal") pedals_.insert(name);
        if (type == "Slider") {
          auto number = [&comp](const char* key, float fallback) {
            auto it = comp.find(key);
            return it != comp.end() && it->is_number() ? it->get<float>() : fallback;
          };
          // A slider that gives neither bound counts as 0 to 1.
          sliderRanges_.emplace_back(number("minValue", 0.0f), number("maxValue", 1.0f));
        }
      }
    if (auto ch = o.find("children"); ch != o.end()) pushAll(*ch);
  }
  // Paths are resolved against the folder of the including file, not the working directory.
  if (auto inc = j.find("include"); inc != j.end() && inc->is_array())
    for (const auto& path : *inc)
      if (path.is_string() && !ReadFile(file.parent_path() / path.get<std::string>(), error, depth + 1))
        return false;
  return true;
}

bool ControlCatalog::Has(std::string_view control) const {
  if (control == "Gas" || control == "Brake" || control == "Left" || control == "Right" ||
      control == "TruckGas" || control == "TruckBrake")
    return pedals_.contains(control);
  if (control == "Lever" || control == "LeverUp" || control == "LeverDown")
    return components_.contains("shipconrols");
  if (control == "Fire") return pressable_.contains("FireBtn");
  if (control == "Cannon") return components_.contains("controlshift");
  if (control == "Back") return true;
  // The two pieces may come from different files.
  if (control == "Pause") return components_.contains("GameController") && objects_.contains("PauseBtn");
  return pressable_.contains(control);
}

bool ControlCatalog::LeverRangeHas(float value) const {
  // Both ends count, and swapped bounds still work: with minValue 1 and maxValue 0, 0.5 is
  // accepted and 1.2 is not.
  for (const auto& [lo, hi] : sliderRanges_)
    if (value >= std::min(lo, hi) && value <= std::max(lo, hi)) return true;
  return false;
}

}  // namespace app
