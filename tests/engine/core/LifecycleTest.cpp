/*
 * Checks when a behaviour's hooks run, and in which order, as objects are created, switched,
 * destroyed and carried between scenes. Probe components write each hook with their label into a
 * journal, and a test compares the journal with the expected sequence after stepping the world.
 * Hooks such as Awake and OnEnable can run inside the call that causes them, while Start and
 * Update wait for a step. Weak references show whether an object is really gone.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::journal = &journal;
    Probe::Register();
  }
  // The pointer is static and would outlive the fixture, so it is cleared before the journal it
  // points to is destroyed.
  void TearDown() override { Probe::journal = nullptr; }
  Probe* Make(const std::string& label, GameObject* obj) {
    // The label is set before the component is added, because on an active object Awake runs
    // inside AddComponent and already writes it.
    Probe::nextLabel = label;
    auto* p = obj->AddComponent<Probe>();
    Probe::nextLabel = "p";
    return p;
  }
  // Taking the journal also empties it, so each comparison covers just the hooks since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;
  // Declared after the journal, so the world is destroyed first, while the journal still exists.
  TestWorld world;
};

using Journal = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdateOnce) {
  GameObject* obj = world.Create("a");
  Make("a", obj);
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
  world.Step(2);
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.Update"}));
  obj->SetActive(false);
  obj->SetActive(true);
  world.Step();
  // Switching the object off and on repeats OnDisable and OnEnable but not Start, which runs once
  // in a behaviour's life.
  EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(Lifecycle, InactiveChildrenGetNoHooksUntilActivated) {
  GameObject* parent = world.Create("parent");
  parent->SetActive(false);
  GameObject* child = world.Create("child", parent);
  Make("c", child);
  world.Step(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"c.Awake", "c.OnEnable"}));
  world.Step();
  EXPECT_EQ(Take(), (Journal{"c.Start", "c.Update"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsAwokenButStartsOnlyOnceEnabled) {
  GameObject* obj = world.Create("a");
  obj->SetActive(false);
  Probe* p = Make("a", obj);
  // The behaviour is disabled while its object is inactive, so activation brings Awake alone.
  // OnEnable and Start wait for the first SetEnabled(true).
  p->SetEnabled(false);
  obj->SetActive(true);
  world.Step(2);
  EXPECT_EQ(Take(), (Journal{"a.Awake"}));
  p->SetEnabled(true);
  world.Step();
  p->SetEnabled(false);
  p->SetEnabled(true);
  world.Step();
  EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(Lifecycle, DisabledAgainBeforeItsFirstFrameGetsNoStart) {
  GameObject* obj = world.Create("a");
  Probe* p = Make("a", obj);
  // Awake and OnEnable have already run here, but the pending Start must be dropped along with the
  // updates.
  p->SetEnabled(false);
  world.Step(2);
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

TEST_F(Lifecycle, BehaviourMadeDuringUpdateRunsFromTheNextFrame) {
  GameObject* obj = world.Create("a");
  Probe* p = Make("a", obj);
  p->onUpdate = [&](Probe& self) {
    // The frame check makes b exactly once; without it each update would add another.
    if (Time::frameCount == 2) Make("b", world.Create("b"));
    (void)self;
  };
  world.Step(3);
  // Frame 3 runs every pending Start before any Update.
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "b.Awake",
                             "b.OnEnable", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateSkipsTheRestOfTheFrameAndRunsDisableThenDestroy) {
  GameObject* a = world.Create("a");
  GameObject* b = world.Create("b");
  GameObject* bChild = world.Create("b-child", b);
  // The probe on a is added first, so its update destroys b before b's turn comes.
  Make("a", a)->onUpdate = [&](Probe&) { Destroy(b); };
  Make("b", b);
  Make("bc", bChild);
  Ref<GameObject> refB(b), refChild(bChild);
  world.Step();
  Journal j = Take();
  // b and its child never update: a destroyed them in the same step, and destroyed objects are skipped.
  EXPECT_EQ(std::count(j.begin(), j.end(), "b.Update"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "bc.Update"), 0);
  EXPECT_FALSE(refB);
  EXPECT_FALSE(refChild);
  // The last four entries show the teardown order: the parent finishes both of its hooks before
  // the child begins.
  Journal tail(j.end() - 4, j.end());
  EXPECT_EQ(tail, (Journal{"b.OnDisable", "b.OnDestroy", "bc.OnDisable", "bc.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyWithDelayWaitsForGameTime) {
  GameObject* a = world.Create("a");
  Ref<GameObject> ref(a);
  Destroy(a, 0.5f);
  // After 29 steps 0.483 seconds have passed, short of the delay; the thirtieth brings the time to
  // 0.5.
  world.Step(29, 1.0f / 60);
  EXPECT_TRUE(ref);
  world.Step(1, 1.0f / 60);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
  GameObject* a = world.Create("a");
  Probe* p = Make("a", a);
  Ref<Probe> ref(p);
  world.Step();
  Destroy(p);
  world.Step();
  EXPECT_FALSE(ref);
  // Destroying a component leaves the object alive, so it can still be asked for its components.
  EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
  Journal j = Take();
  EXPECT_EQ(Journal(j.end() - 2, j.end()), (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateInsideUpdateIsSafeForTheRestOfTheLoop) {
  GameObject* a = world.Create("a");
  GameObject* b = world.Create("b");
  Make("b", b);
  Make("a", a)->onUpdate = [&](Probe&) {
    // In the second frame b is already gone and Find returns null, hence the check.
    if (GameObject* victim = GameObject::Find("b")) DestroyImmediate(victim);
  };
  world.Step(2);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(Lifecycle, PersistentObjectsSurviveASceneSwitchOthersAreDestroyed) {
  GameObject* keep = world.Create("keep");
  GameObject* drop = world.Create("drop");
  Make("k", keep);
  Make("d", drop);
  DontDestroyOnLoad(keep);
  Ref<GameObject> k(keep), d(drop);
  world.Step();
  // Drops the entries of the setup, so the next comparison holds just what the scene switch
  // caused.
  Take();
  world.engine().RunScene(world.engine().NewScene("next", 1));
  EXPECT_TRUE(k);
  EXPECT_FALSE(d);
  EXPECT_EQ(Take(), (Journal{"d.OnDisable", "d.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("keep"), keep);
}

// Moves its own root out of the scene while the scene is still waking its roots.
struct KeepsItself : Behaviour {
  void Awake() override { DontDestroyOnLoad(&gameObject()); }
};

TEST_F(Lifecycle, ARootMadePersistentInItsAwakeDoesNotHideTheNextRootFromItsHooks) {
  auto scene = world.engine().NewScene("next", 1);
  GameObject* keeper = world.engine().CreateGameObject("keeper", nullptr, scene.get());
  keeper->AddComponent<KeepsItself>();
  Probe::nextLabel = "after";
  world.engine().CreateGameObject("after", nullptr, scene.get())->AddComponent<Probe>();
  Probe::nextLabel = "p";
  // If the roots were walked by index, the keeper leaving slot 0 would move the next root into
  // that slot, and the walk would go on at slot 1 and miss it. The journal proves that it got its
  // hooks.
  world.engine().RunScene(std::move(scene));
  EXPECT_EQ(Take(), (Journal{"after.Awake", "after.OnEnable"}));
  EXPECT_EQ(keeper->scene(), &world.engine().persistentScene());
}

}  // namespace
}  // namespace engine::test
