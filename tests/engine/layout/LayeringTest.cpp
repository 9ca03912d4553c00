// The include lines of the engine, the game and the player follow the layers: the engine knows nothing of
// the game or the player, the game nothing of the player, engine libraries include only the libraries they
// link (as engine/CMakeLists.txt declares them), physics keeps its Bullet-facing internals to itself, and the
// game's shared leaf folder stands on the engine and the game state alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SourceTree.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// The stream is opened in binary so the text keeps its bytes, line endings included. A file that
// cannot be opened yields an empty string rather than an error, so a missing CMakeLists.txt turns
// up later as an empty library map.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// substr clamps its count to the length of the view, so a path shorter than the prefix compares
// unequal instead of reading past its end.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The engine library a repository path belongs to, by the name engine/CMakeLists.txt gives it: "engine_core",
// "engine_drivers_gl", "engine" for the files at the top of engine/; empty outside engine/.
std::string EngineLibraryOf(std::string_view path) {
  if (!StartsWith(path, "engine/")) return {};
  // Drops the 7 characters of "engine/", so "engine/register.cpp" becomes "register.cpp", which
  // has no slash and therefore belongs to "engine".
  path.remove_prefix(7);
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return "engine";
  std::string folder(path.substr(0, slash));
  // Drivers are one library per subfolder, so the second folder joins the name:
  // "drivers/gl/GlRenderer.cpp" gives "drivers_gl" and in the end "engine_drivers_gl". A file
  // directly in engine/drivers has no second slash and gives "engine_drivers".
  if (folder == "drivers") {
    const size_t next = path.find('/', slash + 1);
    if (next != std::string_view::npos) folder += "_" + std::string(path.substr(slash + 1, next - slash - 1));
  }
  // Deeper folders outside drivers do not count: engine/physics/internal/Overlap.cpp belongs to
  // engine_physics, just like engine/physics/Collider.cpp.
  return "engine_" + folder;
}

// The engine libraries and what each links, read from engine/CMakeLists.txt: `engine_module(name DEPS ...
// PRIVATE_DEPS ...)` and `target_link_libraries(engine... ...)`.
std::map<std::string, std::set<std::string>> ReadEngineLibraries(const std::string& cmake) {
  std::map<std::string, std::set<std::string>> deps;
  // Cuts the arguments into runs of letters, digits and underscores and keeps those named engine
  // or engine_..., which drops keywords such as DEPS and PRIVATE_DEPS along with foreign
  // libraries. Public and private links therefore count alike.
  auto engineWords = [](std::string_view args) {
    std::set<std::string> out;
    size_t i = 0;
    while (i < args.size()) {
      while (i < args.size() && !(std::isalnum(static_cast<unsigned char>(args[i])) || args[i] == '_')) ++i;
      size_t j = i;
      while (j < args.size() && (std::isalnum(static_cast<unsigned char>(args[j])) || args[j] == '_')) ++j;
      const std::string_view word = args.substr(i, j - i);
      // Separators at the end of the arguments leave an empty last word, which fails both tests
      // here and is dropped.
      if (word == "engine" || StartsWith(word, "engine_")) out.emplace(word);
      i = j;
    }
    return out;
  };
  // Both kinds of call fill the same map, so links added by a later target_link_libraries join
  // those declared by engine_module.
  for (const std::string_view call :
       {std::string_view("engine_module("), std::string_view("target_link_libraries(")}) {
    for (size_t at = cmake.find(call); at != std::string::npos; at = cmake.find(call, at + 1)) {
      const size_t open = at + call.size();
      // The first closing parenthesis ends the call, so the argument list must not contain
      // parentheses of its own.
      const size_t close = cmake.find(')', open);
      if (close == std::string::npos) break;
      std::string_view args = std::string_view(cmake).substr(open, close - open);
      // Without white space after the name find_first_of returns npos. Capping it at the length
      // makes the name the whole text and keeps the substr for the links below from throwing.
      const size_t nameEnd = std::min(args.find_first_of(" \t\n"), args.size());
      std::string name(args.substr(0, nameEnd));
      // engine_module is given the short name, so "core" is stored as "engine_core".
      // target_link_libraries is given the full name, and calls for a variable or for a target
      // outside the engine are skipped.
      if (call == "engine_module(")
        name = "engine_" + name;
      else if (name.find('$') != std::string::npos || (name != "engine" && !StartsWith(name, "engine_")))
        continue;
      std::set<std::string> linked = engineWords(args.substr(nameEnd));
      linked.erase(name);
      // Indexing creates the entry even when nothing is linked. Layering::Knows relies on that,
      // because a library without engine links must still count as declared.
      deps[name].insert(linked.begin(), linked.end());
    }
  }
  return deps;
}

/// Says whether one include line of a repository file keeps to the layers.
class Layering {
 public:
  // Works out for each library what it links directly or through others, with a list of names
  // still to expand. With ui linking render and render linking core, expanding ui adds render, and
  // expanding render adds core, so ui may include core headers.
  explicit Layering(std::map<std::string, std::set<std::string>> libraries) : direct_(std::move(libraries)) {
    for (const auto& [name, _] : direct_) {
      std::set<std::string>& reach = reach_[name];
      std::vector<std::string> todo{name};
      while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        auto it = direct_.find(at);
        // A linked name that has no declaration of its own stays in the reach but leads no
        // further.
        if (it == direct_.end()) continue;
        // A name is queued when it is first inserted, so libraries linked along several paths are
        // expanded once and a cycle of links still comes to an end.
        for (const std::string& d : it->second)
          if (reach.insert(d).second) todo.push_back(d);
      }
    }
  }

  bool Knows(const std::string& library) const { return direct_.contains(library); }
  // A library does not normally reach itself, so Check compares the two names before asking. An
  // unknown starting library reaches nothing.
  bool Reaches(const std::string& from, const std::string& to) const {
    auto it = reach_.find(from);
    return it != reach_.end() && it->second.contains(to);
  }

  /// Why `file` may not include `included` (both paths from the repository root), or nothing when it may.
  std::optional<std::string> Check(std::string_view file, std::string_view included) const {
    // The rules are tried in turn and the first one broken supplies the reason. Only the strings
    // are compared, so neither path has to exist on disk.
    const bool fromEngine = StartsWith(file, "engine/"), fromGame = StartsWith(file, "game/");
    if (fromEngine && (StartsWith(included, "game/") || StartsWith(included, "app/")))
      return "the engine never includes the game or the player";
    if (fromGame && StartsWith(included, "app/")) return "the game never includes the player";
    // This holds for the game and the player as well as for other engine libraries, so it stands
    // outside the engine branch below.
    if (StartsWith(included, "engine/physics/internal/") && !StartsWith(file, "engine/physics/"))
      return "physics internals are for engine/physics alone";
    if (StartsWith(file, "game/common/") && StartsWith(included, "game/") &&
        !StartsWith(included, "game/common/") && !StartsWith(included, "game/state/"))
      return "game/common stands on the engine and game/state only";
    // Links are compared when both ends lie in engine/. Files of the game and the player may
    // include the headers of any engine library except the physics internals.
    if (fromEngine && StartsWith(included, "engine/")) {
      const std::string from = EngineLibraryOf(file), to = EngineLibraryOf(included);
      // An undeclared folder is refused before the links are looked up, so a new engine folder has
      // to be declared in engine/CMakeLists.txt before its files may include engine headers.
      if (!Knows(from)) return from + " is not a library of engine/CMakeLists.txt";
      if (!Knows(to)) return to + " is not a library of engine/CMakeLists.txt";
      if (from != to && !Reaches(from, to))
        return from + " does not link " + to + " (engine/CMakeLists.txt), so it may not include its headers";
    }
    return std::nullopt;
  }

 private:
  std::map<std::string, std::set<std::string>> direct_;
  std::map<std::string, std::set<std::string>> reach_;
};

// The expectations below rest on the links as they stand in the build file, so changing a link
// there can turn an allowed edge into a refused one or the reverse.
Layering FromTheBuild() {
  return Layering(ReadEngineLibraries(ReadText(SourceDir() / "engine" / "CMakeLists.txt")));
}

// The target of an `#include "..."` line, or nothing.
std::optional<std::string> QuotedInclude(std::string_view line) {
  // Blanks may stand before the hash and between it and the word, so `  #  include "a/b.h"` gives
  // a/b.h. A line that starts with a comment sign is no include.
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string_view::npos || line.substr(i, 7) != "include") return std::nullopt;
  i = line.find_first_not_of(" \t", i + 7);
  // An angle bracket here means a system or library header, which the layers say nothing about.
  if (i == std::string_view::npos || line[i] != '"') return std::nullopt;
  const size_t end = line.find('"', i + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(i + 1, end - i - 1));
}

// The parser is checked by itself first: if it misses a declaration, the library is named here
// instead of appearing as a refused include in the tests below.
TEST(Layering, TheBuildsLibrariesAreRead) {
  const Layering layers = FromTheBuild();
  for (const char* library :
       {"engine_math", "engine_platform", "engine_core", "engine_tween", "engine_physics", "engine_render",
        "engine_ui", "engine_vehicles", "engine_services", "engine_drivers_gl", "engine", "engine_testing"})
    EXPECT_TRUE(layers.Knows(library)) << library;
}

// One include line, from `file` to `included`, and whether Layering::Check should let it pass.
struct EdgeCase {
  const char* file;
  const char* included;
  bool allowed;
};

TEST(Layering, EachRuleRefusesTheEdgesOutsideIt) {
  const Layering layers = FromTheBuild();
  const EdgeCase cases[] = {
      {"engine/core/Engine.cpp", "engine/math/Vector3.h", true},
      {"engine/ui/Image.h", "engine/render/Material.h", true},
      {"engine/ui/Button.cpp", "engine/core/Engine.h", true},  // through engine_render, which links core
      {"engine/drivers/gl/GlRenderer.cpp", "engine/ui/Canvas.h", true},
      {"engine/drivers/gl/GlRenderer.cpp", "engine/services/AdOverlay.h", true},
      {"engine/register.cpp", "engine/vehicles/Pedal.h", true},
      {"engine/testing/TestWorld.cpp", "engine/register.h", true},
      {"engine/physics/Collider.cpp", "engine/physics/internal/PhysicsWorld.h", true},
      {"engine/physics/internal/Overlap.cpp", "engine/physics/internal/Overlap.h", true},
      {"game/common/SceneSwitches.cpp", "game/state/GameManager.h", true},
      {"game/common/SceneSwitches.cpp", "engine/ui/Image.h", true},
      {"game/gameplay/GameController.cpp", "game/missions/GameWin.h", true},
      {"app/main.cpp", "game/register.h", true},
      {"engine/core/Engine.cpp", "game/state/GameManager.h", false},
      {"engine/ui/Image.cpp", "app/Player.h", false},
      {"game/gameplay/GameController.cpp", "app/Player.h", false},
      {"engine/ui/ColliderPicking.cpp", "engine/physics/internal/PhysicsWorld.h", false},
      {"game/vehicles/shipconrols.cpp", "engine/physics/internal/Records.h", false},
      {"engine/render/Renderer.cpp", "engine/ui/Canvas.h", false},
      {"engine/render/Renderer.cpp", "engine/drivers/gl/GlRenderer.h", false},
      {"engine/ui/Canvas.cpp", "engine/drivers/gl/GlRenderer.h", false},
      {"engine/core/Engine.cpp", "engine/tween/TweenSystem.h", false},
      {"engine/physics/Rigidbody.cpp", "engine/render/Mesh.h", false},
      {"engine/vehicles/CarController.cpp", "engine/register.h", false},
      {"engine/services/AdBase.cpp", "engine/testing/TestWorld.h", false},
      {"engine/wiring/Loom.cpp", "engine/core/Engine.h", false},  // a folder the build does not know
      {"game/common/SceneSwitches.cpp", "game/gameplay/GameController.h", false},
  };
  for (const EdgeCase& c : cases) {
    const auto why = layers.Check(c.file, c.included);
    // Check returns a reason when it refuses, so an empty result means the edge is allowed. The
    // reason joins the message to show which rule refused an edge expected to pass.
    EXPECT_EQ(!why, c.allowed) << c.file << " includes " << c.included << (why ? ": " + *why : "");
  }
}

TEST(Layering, EveryIncludeOfTheEngineTheGameAndThePlayerKeepsToTheLayers) {
  const Layering layers = FromTheBuild();
  const fs::path root = SourceDir();
  std::vector<std::string> faults;
  int files = 0;
  for (const char* top : {"engine", "game", "app"}) {
    // The iterator throws when the folder is missing, which fails the test.
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
      ++files;
      // generic_string writes forward slashes on every platform, which the prefixes in Check
      // depend on.
      const std::string file = fs::relative(entry.path(), root).generic_string();
      std::istringstream text(ReadText(entry.path()));
      int number = 0;
      for (std::string line; std::getline(text, line);) {
        ++number;
        const auto included = QuotedInclude(line);
        if (!included) continue;
        std::string target = *included;
        // A path relative to the including file hides the edge; read it from the root.
        if (!StartsWith(target, "engine/") && !StartsWith(target, "game/") && !StartsWith(target, "app/")) {
          // A name without one of the three top folders is either a file beside the includer or a
          // header from elsewhere. One that does not exist beside the includer is left alone.
          const fs::path beside = entry.path().parent_path() / target;
          if (!fs::exists(beside)) continue;  // not one of ours
          // The relative spelling is a fault even where the layers allow the edge. The line still
          // goes on to Check, so it can be reported twice.
          faults.push_back(file + ":" + std::to_string(number) + ": includes \"" + target +
                           "\" by a relative path; name it from the repository root");
          // Resolves the dots, so "../render/Material.h" in engine/ui becomes
          // "engine/render/Material.h" and meets the same rules as a path from the root.
          target = fs::relative(fs::weakly_canonical(beside), root).generic_string();
        }
        if (const auto why = layers.Check(file, target))
          faults.push_back(file + ":" + std::to_string(number) + ": includes \"" + target + "\": " + *why);
      }
    }
  }
  // With no files read the fault list would be empty and the test would pass without checking
  // anything, so a minimum count is required.
  EXPECT_GT(files, 100) << "the source folders were not found under " << root;
  std::string report;
  for (const std::string& f : faults) report += f + "\n";
  EXPECT_TRUE(faults.empty()) << report;
}

}  // namespace
}  // namespace engine::test
