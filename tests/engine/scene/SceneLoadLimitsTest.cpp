#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "SceneTestTypes.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

std::string Nested(size_t depth) {
  std::string text = R"({"objects": [)";
  for (size_t i = 0; i < depth; ++i) text += R"({"name": "Deck", "children": [)";
  for (size_t i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

TEST(SceneLoadLimits, ObjectsNestedToTheDeepestAllowedLoad) {
  TestWorld world(RegisterSceneTestTypes);
  ASSERT_EQ(world.LoadSceneText(Nested(SceneLoader::kMaxObjectDepth)), std::nullopt);
  size_t depth = 0;
  for (const Transform* t = &SceneManager::GetActiveScene().roots().front()->transform(); t;
       t = t->childCount() ? t->GetChild(0) : nullptr)
    ++depth;
  EXPECT_EQ(depth, SceneLoader::kMaxObjectDepth);
}

// Each file includes the next one twice, twenty deep: planned once per include it would be a million copies
// of the last file; planned once per file, each part is made once, where it is first included.
TEST(SceneLoadLimits, AFileIncludedTwiceIsPlannedOnce) {
  TestWorld world(RegisterSceneTestTypes);
  const std::filesystem::path dir = world.dataDir() / "diamond";
  std::filesystem::create_directories(dir);
  constexpr int kFiles = 21;
  for (int i = 0; i < kFiles; ++i) {
    const std::string next = "part" + std::to_string(i + 1) + ".json";
    std::ofstream(dir / ("part" + std::to_string(i) + ".json"))
        << R"({"objects": [{"name": "Part)" << i << R"("}])"
        << (i + 1 < kFiles ? R"(, "include": [")" + next + R"(", ")" + next + R"("])" : std::string()) << "}";
  }
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(world.LoadSceneText(R"({"include": ["part0.json", "part0.json"]})", dir), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  const auto& roots = SceneManager::GetActiveScene().roots();
  ASSERT_EQ(roots.size(), static_cast<size_t>(kFiles));
  for (int i = 0; i < kFiles; ++i)
    EXPECT_EQ(roots[static_cast<size_t>(i)]->name(), "Part" + std::to_string(i));
}

}  // namespace
}  // namespace engine::test
