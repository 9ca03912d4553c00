/*
 * Feeds one input to the scene loader, the replay parser or the OBJ reader and checks that the
 * outcome agrees with itself. Refusing an input is a normal result as long as the message has the
 * expected form; a returned text means a promise was broken. AbortIfBroken turns that text into a
 * crash.
 */
#include "fuzz/FuzzInputs.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "app/Replay.h"
#include "engine/platform/SourceTree.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"

namespace fuzz {

namespace {
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

engine::TestWorld& TargetWorld() {
  static auto* world = new engine::TestWorld(game::Register);
  return *world;
}

std::optional<std::string> LoadScene(engine::TestWorld& world, std::string_view text) {
  engine::SceneLoader loader(world.engine(), engine::SceneSource::Text(std::string(text), "Fuzz"),
                             engine::SourceDir() / "content");
  const bool built = loader.Run();
  // Built and failed must be opposites, so equal values mean the load claims both or neither.
  if (built == loader.failed()) return "the load ended neither built nor failed";
  if (!built && !StartsWith(loader.error(), "scene '"))
    return "a failed load gave a message that does not name the scene: '" + loader.error() + "'";
  return std::nullopt;
}

std::optional<std::string> RunScene(engine::TestWorld& world, std::string_view text) {
  std::optional<std::string> broken;
  if (const auto error = world.LoadSceneText(std::string(text))) {
    if (!StartsWith(*error, "scene '"))
      broken = "a failed load gave a message that does not name the scene: '" + *error + "'";
  } else {
    world.Step(3);
  }
  // Runs after a failed load too, so nothing half loaded carries over into the next input.
  world.Restart();
  return broken;
}

std::optional<std::string> ParseReplay(std::string_view text) {
  std::string error;
  auto replay = app::Replay::Parse(text, "fuzz.jsonl", error);
  if (!replay) {
    if (!StartsWith(error, "replay 'fuzz.jsonl': line "))
      return "a replay that does not parse gave a message without its line: '" + error + "'";
    return std::nullopt;
  }
  size_t handed = 0;
  int64_t previous = 0;
  bool ordered = true;
  replay->TakeDue(replay->lastFrame(), [&](const app::ControlAction& a) {
    // Frames 1, 1, 4 pass; a frame 0, or 2 after 4, does not. Once false, the flag stays false.
    ordered = ordered && a.frame >= previous && a.frame >= 1;
    previous = a.frame;
    ++handed;
  });
  if (!ordered) return "the actions are not handed out in frame order";
  // Taking everything due by lastFrame() must drain the replay, so a different count means actions
  // were lost, repeated or placed beyond it.
  if (handed != replay->actions().size()) return "not every action is due by the last frame";
  return std::nullopt;
}

std::optional<std::string> ReadObj(std::string_view text) {
  std::string error;
  const auto mesh = engine::Mesh::ParseObj(text, "fuzz.obj", &error);
  if (!mesh) {
    if (error.empty()) return "a mesh that does not read gave no message";
    return std::nullopt;
  }
  const size_t n = mesh->vertices.size();
  // Normals and uv run parallel to the vertices, one entry each, so one index serves all three.
  if (mesh->normals.size() != n || mesh->uv.size() != n) return "vertex attributes of different lengths";
  if (mesh->triangles.size() % 3 != 0) return "a triangle list that is not whole triangles";
  // With 3 vertices the indices 0 to 2 pass and 3 is refused; without vertices no index is valid.
  for (int index : mesh->triangles)
    if (index < 0 || static_cast<size_t>(index) >= n) return "a triangle names a vertex that is not there";
  return std::nullopt;
}

void AbortIfBroken(const std::optional<std::string>& broken) {
  if (!broken) return;
  std::fprintf(stderr, "broken: %s\n", broken->c_str());
  std::abort();
}

}  // namespace fuzz
