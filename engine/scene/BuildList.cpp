/*
 * Reads the JSON list of scenes into entries that can be looked up by place or by name. Load
 * checks the whole document strictly and builds the list in file order, using IndexOf on the part
 * read so far to refuse repeated names. IndexOf and At then answer from that vector, so an entry's
 * index is its position in the file.
 */
#include "engine/scene/BuildList.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace engine {

// Stops at the first problem, so either a complete list comes back or none at all.
std::optional<BuildList> BuildList::Load(const std::filesystem::path& file, std::string_view display,
                                         std::string& error) {
  const std::string prefix = "build list '" + std::string(display) + "': ";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = prefix + "cannot read the file";
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    error = prefix + e.what();
    return std::nullopt;
  }
  // Returning nullopt from here lets each check set the message and leave Load in one statement.
  auto fail = [&](const std::string& pointer, const std::string& message) {
    error = prefix + (pointer.empty() ? "" : pointer + ": ") + message;
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("", "expected {\"scenes\": [...]}");
  // Unknown keys are refused rather than skipped, so a misspelt key is reported instead of being
  // lost.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "scenes") return fail("/" + it.key(), "unknown key '" + it.key() + "' (scenes)");
  auto scenes = doc.find("scenes");
  if (scenes == doc.end() || !scenes->is_array()) return fail("/scenes", "expected an array of scenes");
  BuildList list;
  for (size_t i = 0; i < scenes->size(); ++i) {
    const std::string at = "/scenes/" + std::to_string(i);
    const nlohmann::json& e = (*scenes)[i];
    if (!e.is_object()) return fail(at, "expected {\"name\": \"...\", \"file\": \"...\"}");
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "name" && it.key() != "file")
        return fail(at + "/" + it.key(), "unknown key '" + it.key() + "' (name, file)");
    auto name = e.find("name");
    if (name == e.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return fail(at + "/name", "expected the scene's name");
    auto path = e.find("file");
    if (path == e.end() || !path->is_string() || path->get_ref<const std::string&>().empty())
      return fail(at + "/file", "expected the scene's file name");
    // If the third scene repeats the first one's name, IndexOf gives 0 and the error points at
    // /scenes/2/name.
    if (list.IndexOf(name->get_ref<const std::string&>()) >= 0)
      return fail(at + "/name", "the name '" + name->get<std::string>() + "' is listed twice");
    // An absolute path in the file replaces the list's folder, as operator/ does for paths.
    list.entries_.push_back(Entry{name->get<std::string>(), file.parent_path() / path->get<std::string>()});
  }
  return list;
}

int BuildList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

const BuildList::Entry* BuildList::At(int index) const {
  // The range is tested while the index is still signed; a -1 from IndexOf gives null here.
  if (index < 0 || index >= size()) return nullptr;
  return &entries_[static_cast<size_t>(index)];
}

std::string BuildList::Names() const {
  std::string out;
  for (const auto& e : entries_) out += (out.empty() ? "" : ", ") + e.name;
  return out;
}

}  // namespace engine
