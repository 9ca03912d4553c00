/*
 * Turns a position in a scene plan into the text of an error message. PointerOf and
 * PointerOfComponent rebuild the JSON pointer from parent links and slots, PointerStep escapes
 * keys for it, and FormatSceneError joins file, pointer and message.
 */
#include "engine/scene/ScenePlan.h"

#include <algorithm>

namespace engine {

std::string FormatSceneError(const SceneFileError& error, const SceneFiles& files) {
  std::string out = "scene '";
  // An index outside `files` prints "?", so an error can be reported even when its file has no
  // entry.
  out += error.file < files.size() ? files[error.file]->display : std::string("?");
  out += "': ";
  if (!error.pointer.empty()) {
    out += error.pointer;
    out += ": ";
  }
  out += error.message;
  return out;
}

// Escapes in a single pass, so the "~" of an inserted "~1" is not escaped again: "a/b~c" becomes
// "/a~1b~0c".
std::string PointerStep(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 1);
  out += '/';
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string ScenePlan::PointerOf(uint32_t object) const {
  // Only built when something is wrong, so walking up the parents is fine.
  std::vector<uint32_t> chain;
  // Runs from the object up to its root, whose parent of -1 ends the loop; the index is signed for
  // that reason. A child in slot 0 of the root in slot 2 gives "/objects/2/children/0".
  for (int32_t i = static_cast<int32_t>(object); i >= 0; i = objects[static_cast<size_t>(i)].parent)
    chain.push_back(static_cast<uint32_t>(i));
  std::reverse(chain.begin(), chain.end());
  std::string out;
  for (size_t k = 0; k < chain.size(); ++k) {
    const ObjectPlan& o = objects[chain[k]];
    if (k == 0)
      out += templateName.empty() ? "/objects/" + std::to_string(o.slot)
                                  : "/templates" + PointerStep(templateName);
    else
      out += "/children/" + std::to_string(o.slot);
  }
  return out;
}

std::string ScenePlan::PointerOfComponent(uint32_t component) const {
  const ComponentPlan& c = components[component];
  return PointerOf(c.object) + "/components/" + std::to_string(c.slot);
}

}  // namespace engine
