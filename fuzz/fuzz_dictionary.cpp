// Writes the fuzzers' dictionaries from what the game knows, so they follow every type and field added:
//   fuzz_dictionary scene   the scene format's keys, every registered type, field and method name
//   fuzz_dictionary replay  the replay format's keys and actions, and the fixed controls
//   fuzz_dictionary obj     the OBJ statements the mesh reader takes
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "app/ControlAction.h"
#include "engine/core/Registry.h"
#include "engine/register.h"
#include "game/register.h"

namespace {

// One dictionary entry in libFuzzer's syntax: the bytes in double quotes, quotes and backslashes escaped,
// anything unprintable as \xHH.
std::string Entry(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void Print(const std::set<std::string>& entries) {
  for (const std::string& e : entries) std::printf("%s\n", Entry(e).c_str());
}

// A name as the JSON texts hold it: a quoted string, and a key.
void AddName(std::set<std::string>& entries, std::string_view name) {
  const std::string quoted = "\"" + std::string(name) + "\"";
  entries.insert(quoted);
  entries.insert(quoted + ":");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view which = argc == 2 ? argv[1] : "";
  std::set<std::string> entries;
  if (which == "scene") {
    for (std::string_view key :
         {"name", "id", "tag", "layer", "active", "transform", "position", "rotation", "scale", "components",
          "children", "objects", "include", "templates", "type", "enabled", "target", "method", "arg"})
      AddName(entries, key);
    for (std::string_view token : {"null", "true", "false", "\"@", ":Type\"", "[0, 0, 0]", "[1, 1, 1, 1]",
                                   "1e39", "-2147483649", "2147483648", "levels/level1.json", "pieces/"})
      entries.insert(std::string(token));
    engine::Registry& registry = engine::Registry::Instance();
    engine::Register(registry);
    game::Register(registry);
    for (const std::string& typeName : registry.TypeNames()) {
      AddName(entries, typeName);
      const engine::TypeInfo* type = registry.Find(typeName);
      for (const engine::TypeInfo* t = type; t; t = t->base) {
        for (const engine::FieldInfo& field : t->fields) AddName(entries, field.name);
        for (const auto& [method, info] : t->methods) AddName(entries, method);
      }
    }
  } else if (which == "replay") {
    for (std::string_view key : {"frame", "control", "action", "value", "press", "release", "set"})
      AddName(entries, key);
    for (std::string_view control : app::kFixedControls) AddName(entries, control);
    for (std::string_view token : {"9223372036854775807", "1e400", "-1", "0.5", "[", "]", "\n"})
      entries.insert(std::string(token));
  } else if (which == "obj") {
    for (std::string_view token : {"v ", "vt ", "vn ", "f ", "/", "//", "-1", "# ", "\n", "2147483647"})
      entries.insert(std::string(token));
  } else {
    std::fprintf(stderr, "usage: fuzz_dictionary scene|replay|obj\n");
    return 2;
  }
  Print(entries);
  return 0;
}
