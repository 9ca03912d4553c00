/*
 * Loads scenes from texts, files and the build list and checks what comes to life: hierarchy,
 * references, includes, templates, surviving objects, reloads and asynchronous loads. Trackers in
 * the scenes write their hooks to the static Tracker::journal, and the tests compare its entries
 * in order. LoadSceneText, LoadSceneFile and LoadNow give their result at once, while LoadScene,
 * ReloadScene, Request and RequestAsync only ask for a load that world.Step() carries out. That is
 * why a test that asks for a load steps before it looks at the new scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "SceneTestTypes.h"
#include "engine/core/Engine.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Journal = std::vector<std::string>;

// Used for the one scene here that has to be a file on disk, since its includes are looked up
// beside it.
const std::filesystem::path kFixtures = (engine::SourceDir() / "tests") / "fixtures" / "scenes";

// An Awake entry reads "label.Awake(target,peer)", with the target object's name, the peer
// tracker's label and "-" for a reference that is not set.
class SceneLoad : public ::testing::Test {
 protected:
  void SetUp() override { Tracker::journal.clear(); }
  // Hands over the entries and leaves the journal empty, so each call shows only what happened
  // since the last one. Calling it without using the result drops the hooks of the set-up.
  Journal Take() { return std::exchange(Tracker::journal, {}); }
  SceneManager& scenes() { return *SceneManager::Current(); }
  // Made anew for each test, with the test component types registered so that scene texts can name
  // Tracker and AllKinds.
  TestWorld world{RegisterSceneTestTypes};
};

TEST_F(SceneLoad, ObjectsGetHierarchyTransformAndSettingsOfTheFile) {
  ASSERT_EQ(world.LoadSceneText(R"({
    "name": "Yard",
    "objects": [
      {"name": "Crane", "tag": "Lifter", "layer": 8,
       "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
       "children": [
         {"name": "Hook", "transform": {"position": [0, 0, 1]}},
         {"name": "Cabin", "active": false, "components": [{"type": "Tracker", "label": "cabin"}]}
       ]},
      {"name": "Quay", "components": [{"type": "Tracker", "label": "quay", "enabled": false}]}
    ]})"),
            std::nullopt);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Yard");
  GameObject* crane = GameObject::Find("Crane");
  ASSERT_NE(crane, nullptr);
  EXPECT_EQ(crane->tag(), "Lifter");
  EXPECT_EQ(crane->layer(), 8);
  ASSERT_EQ(crane->transform().childCount(), 2);
  GameObject& hook = crane->transform().GetChild(0)->gameObject();
  EXPECT_EQ(hook.name(), "Hook");
  // The child's local offset is turned and scaled by the crane.
  const Vector3 p = hook.transform().position();
  // The offset (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
  // moved by the crane's (1, 2, 3), which gives (3, 2, 3).
  EXPECT_NEAR(p.x, 3, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  GameObject& cabin = crane->transform().GetChild(1)->gameObject();
  EXPECT_FALSE(cabin.activeSelf());
  // The object's active switch and the component's enabled switch are separate: the cabin is off
  // while its tracker still counts as enabled.
  EXPECT_TRUE(cabin.GetComponent<Tracker>()->enabled());
  Tracker* quay = GameObject::Find("Quay")->GetComponent<Tracker>();
  EXPECT_FALSE(quay->enabled());
  // The inactive cabin gets nothing; the disabled tracker is awoken but not enabled.
  EXPECT_THAT(Take(), ElementsAre("quay.Awake(-,-)"));
  // Start would come in this frame, but neither the disabled tracker nor the one on the inactive
  // object may get it.
  world.Step();
  EXPECT_TRUE(Take().empty());
}

// The ship names the gun before the file has reached it, so references can only be resolved once
// the objects of the scene are known.
TEST_F(SceneLoad, ReferencesResolveForwardAndHooksSeeThemSet) {
  ASSERT_EQ(world.LoadSceneText(R"({
    "objects": [
      {"name": "Ship", "components": [{"type": "Tracker", "label": "ship", "target": "@gun", "peer": "@gun"}]},
      {"name": "Deck", "children": [
        {"name": "Gun", "id": "gun", "components": [
          {"type": "Tracker", "label": "gun", "target": "@gun"},
          {"type": "AllKinds", "target": "@gun", "tracker": "@gun:Tracker",
           "onHit": [{"target": "@gun", "method": "Add", "arg": 5}, {"target": "@gun", "method": "Ping"}]}]}]}
    ]})"),
            std::nullopt);
  GameObject* gun = GameObject::Find("Gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(scenes().FindById("gun"), gun);
  Tracker* ship = GameObject::Find("Ship")->GetComponent<Tracker>();
  EXPECT_EQ(ship->target.get(), gun);
  // A plain "@gun" in a component field finds the object's tracker by the type of the field;
  // "@gun:Tracker", used further down, names the type itself.
  EXPECT_EQ(ship->peer.get(), gun->GetComponent<Tracker>());
  auto* all = gun->GetComponent<AllKinds>();
  EXPECT_EQ(all->tracker.get(), gun->GetComponent<Tracker>());
  all->onHit.Invoke();
  // Both calls of the event reach the tracker: Add brings 5 and Ping 1.
  EXPECT_EQ(gun->GetComponent<Tracker>()->pings, 6);
  // Awake runs after every field of the scene is set, in hierarchy order.
  EXPECT_THAT(Take(),
              ElementsAre("ship.Awake(Gun,gun)", "ship.OnEnable", "gun.Awake(Gun,-)", "gun.OnEnable"));
}

TEST_F(SceneLoad, NestedIncludesAddRootsAndShareIds) {
  ASSERT_EQ(world.LoadSceneFile(kFixtures / "includes" / "nested.scene.json"), std::nullopt);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Nested");
  const auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
  // Fatal on failure, since the roots are indexed below. The file's own root comes first and those
  // of its includes follow.
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0]->name(), "Main");
  EXPECT_EQ(roots[1]->name(), "First");
  EXPECT_EQ(roots[2]->name(), "Deep");
  // References cross the files both ways, and forward into a file included later.
  EXPECT_EQ(roots[0]->GetComponent<Tracker>()->target.get(), roots[2]);
  EXPECT_EQ(roots[1]->GetComponent<Tracker>()->target.get(), roots[0]);
  // A template of an included file is the scene's.
  GameObject* shell = SceneManager::InstantiateTemplate("Shell");
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->name(), "Shell");
  // The template's reference leads out of it, to a root that came from another file.
  EXPECT_EQ(shell->GetComponent<Tracker>()->target.get(), roots[2]);
}

// The bullet and its trail point at each other, and the bullet also points out at the tower, so a
// copy needs both kinds of reference resolved. The bullet's id stands after the parts that use it,
// which shows that the order of keys does not matter.
constexpr const char* kHarbour = R"({
  "name": "Harbour",
  "objects": [
    {"name": "Tower", "id": "tower", "components": [{"type": "Tracker", "label": "tower"}]}
  ],
  "templates": {
    "Bullet": {
      "transform": {"position": [0, 0, 9], "scale": [0.5, 0.5, 0.5]},
      "components": [{"type": "Tracker", "label": "bullet", "target": "@trail", "peer": "@tower"},
                     {"type": "AllKinds", "onHit": [{"target": "@trail", "method": "Ping"}]}],
      "children": [{"name": "Trail", "id": "trail", "transform": {"position": [0, 0, -1]},
                    "components": [{"type": "Tracker", "label": "trail", "target": "@bullet"}]}],
      "id": "bullet"
    },
    "Dud": {"active": false, "components": [{"type": "Tracker", "label": "dud"}]}
  }
})";

TEST_F(SceneLoad, TemplateCopiesReferToTheirOwnPartsAndToSceneObjects) {
  ASSERT_EQ(world.LoadSceneText(kHarbour), std::nullopt);
  // Drops the tower's own hooks from the load, so that the next look shows the copy's alone.
  Take();
  GameObject* tower = GameObject::Find("Tower");
  // The pose given here takes the place of the template's position [0, 0, 9], while the template's
  // scale is kept, as the checks on x and localScale show.
  GameObject* a = SceneManager::InstantiateTemplate("Bullet", Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
  // Awake sees the finished copy: its own child and the scene's tower.
  EXPECT_THAT(Take(), ElementsAre("bullet.Awake(Trail,tower)", "bullet.OnEnable", "trail.Awake(Bullet,-)",
                                  "trail.OnEnable"));
  // The hooks of this second copy stay in the journal until the last check of the test.
  GameObject* b = SceneManager::InstantiateTemplate("Bullet", Vector3(-5, 0, 0), Quaternion::identity());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The template has no "name" of its own, so the copy is called after its key.
  EXPECT_EQ(a->name(), "Bullet");
  EXPECT_NEAR(a->transform().position().x, 5, 1e-5);
  EXPECT_NEAR(a->transform().localScale().x, 0.5f, 1e-6);
  GameObject* trailA = &a->transform().GetChild(0)->gameObject();
  GameObject* trailB = &b->transform().GetChild(0)->gameObject();
  // The child's offset follows the copy's pose: -1 on the local z turned 90 degrees about y.
  EXPECT_NEAR(trailA->transform().position().x, 5 - 0.5f, 1e-4);
  EXPECT_EQ(a->GetComponent<Tracker>()->target.get(), trailA);
  EXPECT_EQ(b->GetComponent<Tracker>()->target.get(), trailB);
  EXPECT_EQ(trailA->GetComponent<Tracker>()->target.get(), a);
  EXPECT_EQ(a->GetComponent<Tracker>()->peer.get(), tower->GetComponent<Tracker>());
  // Invoked on the second copy alone: its event must reach that copy's trail and leave the first
  // one's count at 0.
  b->GetComponent<AllKinds>()->onHit.Invoke();
  EXPECT_EQ(trailB->GetComponent<Tracker>()->pings, 1);
  EXPECT_EQ(trailA->GetComponent<Tracker>()->pings, 0);
  // Template ids are the copy's own, not the scene's.
  EXPECT_EQ(scenes().FindById("trail"), nullptr);

  GameObject* dud = SceneManager::InstantiateTemplate("Dud");
  ASSERT_NE(dud, nullptr);
  EXPECT_FALSE(dud->activeSelf());
  // These are the entries of the second bullet, made above. The dud adds none, because its
  // template is inactive and so its tracker is not awoken.
  EXPECT_THAT(Take(), ElementsAre("bullet.Awake(Trail,tower)", "bullet.OnEnable", "trail.Awake(Bullet,-)",
                                  "trail.OnEnable"));
}

TEST_F(SceneLoad, TemplateNamingASceneObjectThatIsGoneGivesNoCopy) {
  ASSERT_EQ(world.LoadSceneText(kHarbour), std::nullopt);
  Destroy(GameObject::Find("Tower"));
  // Destroy takes effect with the frame, so the tower is gone only after this step. Its teardown
  // hooks are then dropped.
  world.Step();
  Take();
  // Counted after the tower has gone, so that any difference at the end could come only from a
  // copy left half made.
  const size_t roots = SceneManager::GetActiveScene().roots().size();
  // One reference that cannot be resolved refuses the whole copy; it is not made with an empty
  // peer.
  EXPECT_EQ(SceneManager::InstantiateTemplate("Bullet"), nullptr);
  EXPECT_TRUE(world.Logged("/templates/Bullet/components/0/peer: the object with id '@tower' is gone"));
  EXPECT_EQ(SceneManager::InstantiateTemplate("Missile"), nullptr);
  EXPECT_TRUE(world.Logged("no template 'Missile'"));
  EXPECT_EQ(SceneManager::GetActiveScene().roots().size(), roots);
  EXPECT_TRUE(Take().empty());
}

TEST_F(SceneLoad, PersistentObjectsSurviveLoadsAndTheRestIsTornDown) {
  ASSERT_EQ(world.LoadSceneText(R"({"objects": [
      {"name": "Music", "components": [{"type": "Tracker", "label": "music", "target": "@stage"}]},
      {"name": "Stage", "id": "stage", "components": [{"type": "Tracker", "label": "stage"}]}]})"),
            std::nullopt);
  // The music points at the stage, which does not survive, so the test also covers a reference
  // from a lasting object to a destroyed one.
  GameObject* music = GameObject::Find("Music");
  DontDestroyOnLoad(music);
  world.Step();
  Take();
  ASSERT_TRUE(SceneManager::LoadScene("MainMenu"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Test");  // not before the end of the frame
  world.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
  EXPECT_EQ(GameObject::Find("Music"), music);
  EXPECT_EQ(GameObject::Find("Stage"), nullptr);
  // The reference reads as null once its object is destroyed, so a surviving component can test
  // it.
  EXPECT_EQ(music->GetComponent<Tracker>()->target.get(), nullptr);
  // The music is missing from the list on purpose: it is neither torn down nor awoken again by the
  // switch.
  EXPECT_THAT(Take(), ElementsAre("stage.OnDisable", "stage.OnDestroy"));
  ASSERT_TRUE(SceneManager::LoadScene(2));
  world.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
  EXPECT_EQ(GameObject::Find("Music"), music);
  EXPECT_TRUE(Take().empty());
}

TEST_F(SceneLoad, ReloadGivesAFreshCopy) {
  ASSERT_EQ(world.LoadSceneText(R"({"name": "Arena", "objects": [
      {"name": "Boat", "id": "boat", "components": [{"type": "Tracker", "label": "boat"}]}]})"),
            std::nullopt);
  world.Step();
  // A Ref turns null when its object is destroyed. A raw pointer could not show that, as the new
  // boat might even be given the same address.
  Ref<GameObject> first(GameObject::Find("Boat"));
  // Set to something a new tracker does not have, so that state carried over by the reload would
  // show.
  first->GetComponent<Tracker>()->pings = 3;
  Take();
  SceneManager::ReloadScene();
  world.Step();
  GameObject* second = GameObject::Find("Boat");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(scenes().FindById("boat"), second);
  EXPECT_EQ(second->GetComponent<Tracker>()->pings, 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Arena");
  // The old boat is torn down completely before the new one is awoken. The switch comes at the end
  // of the frame, so Start waits for the next step.
  EXPECT_THAT(Take(), ElementsAre("boat.OnDisable", "boat.OnDestroy", "boat.Awake(-,-)", "boat.OnEnable"));
  world.Step();
  EXPECT_THAT(Take(), ElementsAre("boat.Start"));
}

TEST_F(SceneLoad, BuildListScenesLoadByIndexAndNameAndUnknownOnesAreRefused) {
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 8);
  EXPECT_FALSE(SceneManager::LoadScene("Atlantis"));
  EXPECT_TRUE(
      world.Logged("no scene 'Atlantis' in the build list (Loading, LevelSelection, Gameplay, MainMenu"));
  // The list has 8 scenes with indices 0 to 7, so 8 is the first one out of range.
  EXPECT_FALSE(SceneManager::LoadScene(8));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Atlantis"), nullptr);
  const char* names[] = {"Loading",       "LevelSelection", "Gameplay", "MainMenu", "LevelSelectionCards",
                         "LevelCarousel", "LevelMap",       "GunRange"};
  for (int i = 0; i < 8; ++i) {
    // Takes turns between the two ways of asking: even positions load by name, odd ones by index.
    ASSERT_TRUE(i % 2 ? SceneManager::LoadScene(i) : SceneManager::LoadScene(names[i]));
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, names[i]);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, i);
    // A scene's start may ask for a load of its own (the loading scene does); the next request comes after.
    world.Step();
  }
  // Covers the whole loop at once: no scene of the build list may have failed to load on the way.
  EXPECT_FALSE(world.Logged("error: scene"));
}

TEST_F(SceneLoad, SceneLoadedIsToldAfterAwakeAndBeforeStart) {
  // Writes into the same journal as the hooks, which puts the event in order with them.
  scenes().sceneLoaded.Add(
      [&](Scene& s) { Tracker::journal.push_back("loaded " + s.name + " " + std::to_string(s.buildIndex)); });
  scenes().Request(SceneSource::Text(R"({"name": "Dock", "objects": [
      {"name": "Crate", "components": [{"type": "Tracker", "label": "crate"}]}]})"));
  // The first step makes the switch at its end; the second gives the crate its Start. A scene made
  // from a text has no place in the build list, hence the -1.
  world.Step();
  world.Step();
  EXPECT_THAT(Take(), ElementsAre("crate.Awake(-,-)", "crate.OnEnable", "loaded Dock -1", "crate.Start"));
}

TEST_F(SceneLoad, FailedLoadAtTheEndOfTheFrameKeepsTheSceneRunning) {
  ASSERT_EQ(world.LoadSceneText(R"({"name": "Old", "objects": [{"name": "Keeper"}]})"), std::nullopt);
  int loads = 0;
  scenes().sceneLoaded.Add([&](Scene&) { ++loads; });
  // Request returns no error, so a failure found at the end of the frame can be seen only in the
  // log.
  scenes().Request(SceneSource::Text(R"({"objects": [{"name": "Broken", "id": 3}]})"));
  world.Step();
  EXPECT_TRUE(world.Logged("error: scene '<text>': /objects/0/id: expected an id, got number"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Old");
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  // Listeners of sceneLoaded must not be told of a load that failed.
  EXPECT_EQ(loads, 0);
}

// A scene of `n` trackers, each pointing at the next one (the last at the first).
std::string Chain(const std::string& name, int n) {
  std::string objects;
  for (int i = 0; i < n; ++i) {
    // Every target but the last is a forward reference; for n = 20 the last index gives (19 + 1) %
    // 20 = 0 and closes the ring. The std::string is needed because two character pointers cannot
    // be added.
    objects += (i ? "," : "") + std::string(R"({"name": "L)") + std::to_string(i) + R"(", "id": "l)" +
               std::to_string(i) + R"(", "components": [{"type": "Tracker", "label": "l)" +
               std::to_string(i) + R"(", "target": "@l)" + std::to_string((i + 1) % n) + R"("}]})";
  }
  return R"({"name": ")" + name + R"(", "objects": [)" + objects + "]}";
}

TEST_F(SceneLoad, AsyncLoadRisesOverSeveralFramesThenSwitchesByItself) {
  ASSERT_EQ(world.LoadSceneText(R"({"name": "Loading", "objects": [
      {"name": "Spinner", "components": [{"type": "Tracker", "label": "spinner"}]}]})"),
            std::nullopt);
  world.Step();
  Take();
  // Limits how much is built in a frame, so that the load has to spread over several.
  scenes().SetAsyncBudget(4);
  auto op = scenes().RequestAsync(SceneSource::Text(Chain("Menu", 20)));
  ASSERT_NE(op, nullptr);
  std::vector<float> progress;
  int frames = 0;
  // The cap turns a load that never ends into a failed check instead of a hanging test.
  while (!op->isDone() && frames < 100) {
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
    EXPECT_NE(GameObject::Find("Spinner"), nullptr);
    // Nothing of the coming scene is found or hooked while it is built.
    EXPECT_EQ(GameObject::Find("L0"), nullptr);
    world.Step();
    progress.push_back(op->progress());
    ++frames;
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(op->error(), "");
  EXPECT_GE(frames, 10);  // 20 objects and 20 components at 4 a frame, after a frame of reading
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << ::testing::PrintToString(progress);
  EXPECT_LT(progress.front(), 0.5f);
  // The last value before the end must still be below 1, so that 1 is reported only once the load
  // is done.
  EXPECT_LT(progress[progress.size() - 2], 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  GameObject* l19 = GameObject::Find("L19");
  ASSERT_NE(l19, nullptr);
  // The last tracker points back at the first, so the ring is whole after being built in pieces.
  EXPECT_EQ(l19->GetComponent<Tracker>()->target.get(), GameObject::Find("L0"));
  const Journal j = Take();
  ASSERT_FALSE(j.empty());
  EXPECT_EQ(j.front(), "spinner.OnDisable");
  // The old scene's teardown comes first. The first tracker already sees its target in Awake, so
  // references are set before any hook of the new scene runs.
  EXPECT_EQ(j[2], "l0.Awake(L1,-)");
}

TEST_F(SceneLoad, FailedAsyncLoadEndsWithItsErrorAndNoSwitch) {
  ASSERT_EQ(world.LoadSceneText(R"({"name": "Loading", "objects": [{"name": "Spinner"}]})"), std::nullopt);
  scenes().SetAsyncBudget(2);
  std::string text = Chain("Menu", 6);
  // The first "@l3" is the target of l2, so the error must point at /objects/2. The ids run from
  // l0 to l5, so "@l9" names nothing.
  text.replace(text.find("@l3"), 3, "@l9");
  auto op = scenes().RequestAsync(SceneSource::Text(text));
  float last = 0;
  int frames = 0;
  while (!op->isDone() && frames < 100) {
    world.Step();
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    ++frames;
  }
  EXPECT_GT(frames, 3);
  // Progress reaches 1 after a failure too, so a caller has to look at error() to tell the two
  // apart.
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_THAT(op->error(),
              HasSubstr("scene '<text>': /objects/2/components/0/target: no object with id '@l9'"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Loading");
  EXPECT_NE(GameObject::Find("Spinner"), nullptr);
  // Nothing of the coming scene was hooked, although part of it may have been built when the error
  // was met.
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(scenes().loading());
}

TEST_F(SceneLoad, LaterLoadReplacesAnAsyncOneThatIsStillRunning) {
  // The smallest budget keeps the load unfinished after one step, which the test needs in order to
  // replace it.
  scenes().SetAsyncBudget(1);
  auto op = SceneManager::LoadSceneAsync("MainMenu");
  ASSERT_NE(op, nullptr);
  world.Step();
  EXPECT_FALSE(op->isDone());
  ASSERT_TRUE(SceneManager::LoadScene("LevelMap"));
  // The replaced load ends at the moment of the new request, before any further step, so code
  // waiting on it is not left waiting.
  EXPECT_TRUE(op->isDone());
  EXPECT_THAT(op->error(), HasSubstr("replaced by a load of 'LevelMap'"));
  world.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelMap");
  // Further frames, to show that the replaced load does not come through later.
  world.Step(5);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelMap");
}

TEST_F(SceneLoad, BuildListNameMustAgreeWithTheFile) {
  // Asks for the MainMenu file under the name and index of another entry. The absolute path given
  // here appears in the message relative to the source folder.
  const auto error = scenes().LoadNow(
      SceneSource::File(engine::SourceDir() / "content" / "scenes" / "MainMenu.scene.json", "Gameplay", 2));
  ASSERT_TRUE(error);
  EXPECT_THAT(*error, HasSubstr("scene 'content/scenes/MainMenu.scene.json': /name: the file names the scene "
                                "'MainMenu', the build list 'Gameplay'"));
}

}  // namespace
}  // namespace engine::test
