/*
 * Checks that a scene survives being saved and loaded again. One test starts from JSON text that
 * uses all the registered field kinds, the other from objects built in code with no ids. Both save
 * the current scene, load the saved text into the same world and save again, then compare the two
 * saves and look at the live objects. The JSON comparison shows that saving is stable, while the
 * object checks show that the values are the right ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

// References run both ways: the bench names its child "@vice", which appears later in the text,
// and the vice names "@bench" back. The three bindings cover an int argument, no argument and an
// object argument. Component order matters, since the test reads AllKinds at index 0 and the
// bench's Tracker at index 1.
constexpr const char* kEveryKind = R"({
  "name": "Workshop",
  "objects": [
    {"name": "Bench", "id": "bench", "tag": "Tools", "layer": 5, "active": true,
     "transform": {"position": [1.5, -2, 0.1], "rotation": [10, 20, 30], "scale": [1, 2, 0.25]},
     "components": [
       {"type": "AllKinds", "flag": true, "count": -7, "ratio": 0.3, "title": "lathe \"no. 2\"",
        "offset": [0.1, 0.2, 0.3], "tint": [1, 0.5, 0.25, 0.75], "speed": "Fast", "steps": [3, 1, 4, 1, 5],
        "weights": [0.5, 1.5, 2.5], "target": "@vice", "tracker": "@vice:Tracker",
        "onHit": [{"target": "@vice", "method": "Add", "arg": 2}, {"target": "@bench", "method": "Ping"},
                  {"target": "@vice", "method": "Ping", "arg": "@bench"}]},
       {"type": "Tracker", "label": "bench", "enabled": false, "target": null}
     ],
     "children": [
       {"name": "Vice", "id": "vice", "active": false, "transform": {"rotation": [0, 270, 0]},
        "components": [{"type": "Tracker", "label": "vice", "target": "@bench", "peer": "@bench"},
                       {"type": "Marker", "value": 12},
                       {"type": "Gauge", "level": 0.5}]}
     ]}
  ],
  "templates": {"Chip": {"components": [{"type": "Tracker", "label": "chip", "target": "@bench"}]}}
})";

TEST(SceneWriter, EveryFieldKindRoundTrips) {
  TestWorld world(RegisterSceneTestTypes);
  // LoadSceneText gives nullopt on success; ASSERT stops the test here, because the later lines
  // use the loaded objects.
  ASSERT_EQ(world.LoadSceneText(kEveryKind), std::nullopt);
  const nlohmann::json first = SceneManager::Current()->SaveScene();
  ASSERT_EQ(world.LoadSceneText(first.dump()), std::nullopt);
  const nlohmann::json second = SceneManager::Current()->SaveScene();
  // Equal saves alone would also result if both dropped the same field, so the checks below go
  // back to the values in kEveryKind. The indented dump puts values on separate lines, which makes
  // a mismatch easier to find.
  EXPECT_EQ(first.dump(2), second.dump(2));

  // The second load holds what the first file said.
  GameObject* bench = SceneManager::Current()->FindById("bench");
  // Found by id although it is inactive and a child.
  GameObject* vice = SceneManager::Current()->FindById("vice");
  ASSERT_NE(bench, nullptr);
  ASSERT_NE(vice, nullptr);
  EXPECT_EQ(bench->tag(), "Tools");
  EXPECT_EQ(bench->layer(), 5);
  EXPECT_FALSE(vice->activeSelf());
  EXPECT_NEAR(bench->transform().localEulerAngles().z, 30, 1e-3);
  EXPECT_NEAR(vice->transform().localEulerAngles().y, 270, 1e-3);
  auto* all = bench->GetComponent<AllKinds>();
  EXPECT_TRUE(all->flag);
  EXPECT_EQ(all->count, -7);
  EXPECT_FLOAT_EQ(all->ratio, 0.3f);
  EXPECT_EQ(all->title, "lathe \"no. 2\"");
  EXPECT_FLOAT_EQ(all->offset.y, 0.2f);
  EXPECT_FLOAT_EQ(all->tint.a, 0.75f);
  EXPECT_EQ(all->speed, Speed::Fast);
  EXPECT_EQ(all->steps, (std::vector<int>{3, 1, 4, 1, 5}));
  EXPECT_FLOAT_EQ(all->weights[2], 2.5f);
  EXPECT_EQ(all->target.get(), vice);
  EXPECT_EQ(all->tracker.get(), vice->GetComponent<Tracker>());
  // The count is asserted before indexing. std::get throws if an argument came back as another
  // type, so these lines check the kind as well as the value.
  ASSERT_EQ(all->onHit.bindings.size(), 3u);
  EXPECT_EQ(std::get<int>(all->onHit.bindings[0].arg), 2);
  EXPECT_EQ(std::get<Ref<GameObject>>(all->onHit.bindings[2].arg).get(), bench);
  EXPECT_FALSE(bench->GetComponent<Tracker>()->enabled());
  EXPECT_EQ(vice->GetComponent<Marker>()->value, 12);
  EXPECT_FLOAT_EQ(vice->GetComponent<Gauge>()->level(), 0.5f);
  // The current scene came from the saved text, so this works only if the save kept the templates
  // section.
  ASSERT_NE(SceneManager::InstantiateTemplate("Chip"), nullptr);

  // Values are written plainly.
  const auto& written = first["objects"][0];
  // Compared as text to pin the number format: the float 0.1 must not appear in its widened form
  // 0.10000000149011612, and the whole number -2 is written as -2.0.
  EXPECT_EQ(written["transform"]["position"].dump(), "[1.5,-2.0,0.1]");
  EXPECT_EQ(written["components"][0]["tracker"], "@vice:Tracker");
  EXPECT_EQ(written["components"][1]["enabled"], false);
}

TEST(SceneWriter, ObjectsReferredToWithoutAnIdGetOneAndOutsideReferencesAreLeftOut) {
  TestWorld world(RegisterSceneTestTypes);
  ASSERT_EQ(world.LoadSceneText(R"({"name": "Made", "objects": [{"name": "Dock"}]})"), std::nullopt);
  // Two objects with the same name and no id, so the ids made from the names would collide.
  GameObject* a = world.Create("Buoy 1");
  GameObject* b = world.Create("Buoy 1");
  GameObject* keeper = world.Create("Keeper");
  // Takes the keeper out of the saved scene, so a reference to it has no object in the file to
  // point at.
  DontDestroyOnLoad(keeper);
  // The buoys refer to each other, so whichever is written first names one that has not been
  // written yet.
  a->AddComponent<Tracker>()->target = b;
  b->AddComponent<Tracker>()->target = a;
  auto* lost = GameObject::Find("Dock")->AddComponent<Tracker>();
  lost->target = keeper;
  lost->label = "dock";

  const nlohmann::json first = SceneManager::Current()->SaveScene();
  // Index 0 is Dock. The space in "Buoy 1" becomes an underscore, and the second buoy gets the
  // suffix "_2" to stay unique.
  EXPECT_EQ(first["objects"][1]["id"], "Buoy_1");
  EXPECT_EQ(first["objects"][2]["id"], "Buoy_1_2");
  EXPECT_EQ(first["objects"][1]["components"][0]["target"], "@Buoy_1_2");
  // The key is absent rather than null, and the label beside it is still written: one bad
  // reference does not cost the component its other fields.
  EXPECT_FALSE(first["objects"][0]["components"][0].contains("target"));
  EXPECT_EQ(first["objects"][0]["components"][0]["label"], "dock");
  EXPECT_TRUE(world.Logged("warning: writing 'Dock': Tracker.target left out: refers to 'Keeper'"));

  ASSERT_EQ(world.LoadSceneText(first.dump()), std::nullopt);
  // Read back, the reference that could not be written is none, and written as such.
  nlohmann::json second = SceneManager::Current()->SaveScene();
  // The first save has no "target" key for Dock, the second has a null one. Erasing it removes the
  // one expected difference, so the rest must match exactly.
  EXPECT_TRUE(second["objects"][0]["components"][0]["target"].is_null());
  second["objects"][0]["components"][0].erase("target");
  EXPECT_EQ(second, first);
  auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  // Root order is kept across the load, so indexes 1 and 2 are the two buoys, again pointing at
  // each other.
  EXPECT_EQ(roots[1]->GetComponent<Tracker>()->target.get(), roots[2]);
  EXPECT_EQ(roots[2]->GetComponent<Tracker>()->target.get(), roots[1]);
}

}  // namespace
}  // namespace engine::test
