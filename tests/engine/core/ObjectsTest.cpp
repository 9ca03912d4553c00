/*
 * Checks how game objects are found by name, tag and path, and how order, activity, pose and
 * references behave when objects are moved, copied or destroyed. The fixture gives each test its
 * own TestWorld and registers Probe, whose named methods the event test calls. Tests build a small
 * hierarchy, change it and compare the pointers they get back, mostly without running a frame.
 * Destroy is followed by a Step before its effect is checked, while DestroyImmediate is checked at
 * once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "engine/core/EventBinding.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

class Objects : public ::testing::Test {
 protected:
  // Runs again for each test in the process, so registering the same behaviour repeatedly has to
  // be harmless.
  void SetUp() override { Probe::Register(); }
  TestWorld world;
};

TEST_F(Objects, FindSeesOnlyActiveObjectsAndFollowsRenames) {
  GameObject* a = world.Create("Gas");
  GameObject* parent = world.Create("panel");
  GameObject* b = world.Create("Gas", parent);
  EXPECT_EQ(GameObject::Find("Gas"), a);
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("Gas"), b);
  // b is still active itself; switching off its parent is enough to hide it from Find.
  parent->SetActive(false);
  EXPECT_EQ(GameObject::Find("Gas"), nullptr);
  parent->SetActive(true);
  b->SetName("Brake");
  // a still bears this name but was never switched back on, so renaming b leaves nothing to find.
  EXPECT_EQ(GameObject::Find("Gas"), nullptr);
  EXPECT_EQ(GameObject::Find("Brake"), b);
  Destroy(b);
  world.Step();
  EXPECT_EQ(GameObject::Find("Brake"), nullptr);
}

TEST_F(Objects, FindTakesTheFirstInHierarchyOrderWhateverTheOrderObjectsWereMadeIn) {
  struct Case {
    const char* what;
    // Builds objects of one name (the first made is never first in the hierarchy) and returns the one
    // Find should give.
    std::function<GameObject*(TestWorld&, const std::string&)> build;
  };
  const Case cases[] = {
      {"re-parented under an earlier root",
       [](TestWorld& w, const std::string& gas) {
         // Made before both objects of the searched name, so it is the earlier root: walking down
         // from it reaches the moved object before the loose one.
         GameObject* panel = w.Create("panel");
         w.Create(gas);
         GameObject* moved = w.Create(gas);
         moved->transform().SetParent(&panel->transform());
         return moved;
       }},
      {"moved to the front of the roots",
       [](TestWorld& w, const std::string& gas) {
         w.Create(gas);
         GameObject* front = w.Create(gas);
         front->transform().SetAsFirstSibling();
         return front;
       }},
      {"moved to the front among siblings",
       [](TestWorld& w, const std::string& gas) {
         GameObject* panel = w.Create("panel");
         w.Create(gas, panel);
         GameObject* front = w.Create(gas, panel);
         front->transform().SetSiblingIndex(0);
         return front;
       }},
      {"copied under an earlier root",
       [](TestWorld& w, const std::string& gas) {
         GameObject* panel = w.Create("panel");
         w.Create(gas);
         GameObject* piece = w.Create("pedals");
         w.Create(gas, piece);
         // Three objects now share the name: the loose root, the one in the original piece and the
         // one in the copy. The copy hangs under the earliest of these roots, so its child comes
         // first.
         GameObject* copy = Instantiate(piece, &panel->transform());
         // Looks below the copy alone, which gives the expected object without relying on the
         // global search under test.
         return &copy->transform().Find(gas)->gameObject();
       }},
      {"an ancestor renamed after its child",
       [](TestWorld& w, const std::string& gas) {
         GameObject* parent = w.Create("panel");
         w.Create(gas, parent);
         // The child had the name first, but an ancestor comes before its descendants in hierarchy
         // order.
         parent->SetName(gas);
         return parent;
       }},
      {"the running scene before the persistent set",
       [](TestWorld& w, const std::string& gas) {
         DontDestroyOnLoad(w.Create(gas));
         return w.Create(gas);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The cases share one world, so each gets its own name, Gas1 to Gas6; otherwise Find could
    // return an object left by an earlier case.
    const std::string gas = "Gas" + std::to_string(++n);
    GameObject* expected = c.build(world, gas);
    EXPECT_EQ(GameObject::Find(gas), expected) << c.what;
  }
}

TEST_F(Objects, RefReadsNoneOnceItsTargetIsDestroyedEvenWhenTheSlotIsReused) {
  GameObject* a = world.Create("a");
  Ref<GameObject> ref(a);
  Ref<Probe> probe(a->AddComponent<Probe>());
  DestroyImmediate(a);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  GameObject* b = world.Create("b");  // likely takes the freed slot
  EXPECT_FALSE(ref);
  // A reference that kept just the address would give b here if b took over the memory of a.
  EXPECT_NE(ref.get(), b);
}

TEST_F(Objects, TagsAndChildrenByPath) {
  GameObject* root = world.Create("root");
  GameObject* arm = world.Create("arm", root);
  GameObject* hand = world.Create("hand", arm);
  hand->SetTag("MissionCollider");
  EXPECT_EQ(root->transform().Find("arm/hand"), &hand->transform());
  // A bare name matches direct children, not deeper descendants; hand is reached through its path.
  EXPECT_EQ(root->transform().Find("hand"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("MissionCollider"), hand);
  arm->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("MissionCollider"), nullptr);
  EXPECT_EQ(root->transform().Find("arm/hand"), &hand->transform());  // inactive children are still children
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAndFollowsTheParentsActivity) {
  GameObject* parent = world.Create("parent");
  parent->transform().SetPosition(Vector3(10, 0, 0));
  parent->transform().SetLocalEulerAngles(Vector3(0, 90, 0));
  parent->transform().SetLocalScale(Vector3(2, 2, 2));
  GameObject* child = world.Create("child");
  child->transform().SetPosition(Vector3(10, 0, 4));
  child->transform().SetParent(&parent->transform());
  EXPECT_EQ(child->transform().position(), Vector3(10, 0, 4));
  // The offset from the parent is (0, 0, 4). Local (-2, 0, 0) scaled by 2 is (-4, 0, 0), which the
  // 90 degree turn about y brings to (0, 0, 4).
  EXPECT_EQ(child->transform().localPosition(), Vector3(-2, 0, 0));
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  child->transform().SetParent(nullptr);
  // The child was never switched off itself, so leaving the inactive parent makes it active again.
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(child->transform().position(), Vector3(10, 0, 4));
}

// Carries one field of each kind a copy has to remap: an object, a component, an event target and
// a list of references.
struct Holder : Behaviour {
  Ref<GameObject> target;
  Ref<Probe> probe;
  Ref<GameObject> outside;
  EventList onClick;
  std::vector<Ref<GameObject>> list;
  // Stays -1 if Awake never ran, and tells 0 (target still empty) from 1 (target set). It is not
  // registered as a field.
  int awakeSawTarget = -1;
  void Awake() override { awakeSawTarget = target ? 1 : 0; }
};

TEST_F(Objects, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  Registry::Instance()
      .Behaviour<Holder>("Holder")
      .Field("target", &Holder::target)
      .Field("probe", &Holder::probe)
      .Field("outside", &Holder::outside)
      .Field("onClick", &Holder::onClick)
      .Field("list", &Holder::list);
  GameObject* tpl = world.Create("Boat");
  GameObject* mast = world.Create("mast", tpl);
  Probe* mastProbe = mast->AddComponent<Probe>();
  mastProbe->label = "mast";
  GameObject* shore = world.Create("shore");
  auto* h = tpl->AddComponent<Holder>();
  h->target = mast;
  h->probe = mastProbe;
  h->outside = shore;
  h->onClick.bindings.push_back({Ref<GameObject>(mast), "Ping", {}});
  // Mixes a reference inside the copied tree with one outside it, so remapping has to decide
  // element by element.
  h->list = {Ref<GameObject>(mast), Ref<GameObject>(shore)};

  GameObject* copy = Instantiate(tpl, Vector3(5, 0, 0), Quaternion::identity());
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  GameObject* copyMast = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copy->name(), "Boat(Clone)");
  EXPECT_EQ(hc->target.get(), copyMast);
  EXPECT_EQ(hc->probe.get(), copyMast->GetComponent<Probe>());
  // A probe made afresh would be labelled "p", so "mast" shows that the value was copied.
  EXPECT_EQ(hc->probe->label, "mast");
  EXPECT_EQ(hc->outside.get(), shore);
  EXPECT_EQ(hc->onClick.bindings[0].target.get(), copyMast);
  EXPECT_EQ(hc->list[0].get(), copyMast);
  EXPECT_EQ(hc->list[1].get(), shore);
  EXPECT_EQ(hc->awakeSawTarget, 1) << "Awake ran before the references were remapped";
  EXPECT_EQ(copy->transform().position(), Vector3(5, 0, 0));
  // Remapping must write to the copy's fields, never to those of the template.
  EXPECT_EQ(h->target.get(), mast) << "the original changed";
}

TEST_F(Objects, EventListCallsEachBindingAndSkipsTargetsThatAreGone) {
  std::vector<std::string> journal;
  Probe::journal = &journal;
  GameObject* a = world.Create("a");
  GameObject* b = world.Create("b");
  a->AddComponent<Probe>()->label = "a";
  b->AddComponent<Probe>()->label = "b";
  EventList list;
  list.bindings = {{Ref<GameObject>(a), "Take", 3}, {Ref<GameObject>(b), "Take", 4}};
  DestroyImmediate(b);
  // Drops what the hooks noted while the objects were set up and destroyed, leaving just the calls
  // made by Invoke.
  journal.clear();
  list.Invoke();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Take3"}));
  // The journal is a local vector, while the fixture's world outlives the test body. Left set, the
  // pointer would let later hooks write to a dead vector.
  Probe::journal = nullptr;
}

}  // namespace
}  // namespace engine::test
