#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SourceTree.h"
#include "engine/scene/BuildList.h"
#include "engine/testing/CopyCheck.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"

namespace game::test {
namespace {

// Instantiate of any root of any scene of the game gives an object the scene writer cannot tell from its
// original: every field of every component, and references into the copy pointing at the copy's own parts.
TEST(SceneCopy, EveryRootOfEverySceneCopiesWhole) {
  engine::TestWorld world(Register);
  std::string error;
  const auto list =
      engine::BuildList::Load(engine::SourceDir() / "content/scenes/build.json", "build.json", error);
  ASSERT_TRUE(list) << error;
  ASSERT_GT(list->size(), 0);
  size_t roots = 0;
  for (int i = 0; i < list->size(); ++i) {
    const engine::BuildList::Entry* scene = list->At(i);
    SCOPED_TRACE(scene->name);
    const auto copies = engine::CopyEveryRoot(world.engine(), scene->file, scene->name, i);
    roots += copies.size();
    for (const auto& c : copies)
      EXPECT_EQ(nlohmann::json::diff(c.original, c.copy), nlohmann::json::array())
          << "root '" << c.root << "': what the copy has instead";
  }
  EXPECT_GT(roots, 0u);
}

}  // namespace
}  // namespace game::test
