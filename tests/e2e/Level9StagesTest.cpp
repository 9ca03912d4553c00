#include <gtest/gtest.h>

#include "app/SceneQuery.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/GameController.h"
#include "game/missions/echeckingdistanc.h"
#include "game/missions/jointed.h"
#include "game/register.h"
#include "game/state/GameManager.h"
#include "game/vehicles/liftercontroller.h"

namespace {

using engine::GameObject;
using engine::Vector3;

/// Level 9 in the real gameplay scene, taken through its stages by putting the vehicles where a player would
/// bring them: the berth, the pallet, the bay beside the flatbed, the creamery's bay.
class Level9Stages : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GameManager::Instance().i_CurrentLevel = 9;
    game::GameManager::Instance().i_GameMode = 1;
    engine::PlayerPrefs::SetInt("FIRSTTIME", 0);  // a returning player: the level starts with its briefing
    const auto error = world.LoadSceneFile(engine::SourceDir() / "content/scenes/Gameplay.scene.json");
    ASSERT_FALSE(error) << *error;
    world.Step(2);
    controller = game::GameController::instance;
    ASSERT_NE(controller, nullptr);
    lifter = Named("Lifter9");
    tractor = Named("Tractor9");
    // The tanker crew waits out of sight until the milk is in.
    tanker = app::SceneQuery::FindIncludingInactive("MilkTanker");
    ASSERT_NE(tanker, nullptr);
    EXPECT_FALSE(tanker->activeInHierarchy());
  }

  static GameObject* Named(const char* name) {
    GameObject* obj = GameObject::Find(name);
    EXPECT_NE(obj, nullptr) << name;
    return obj;
  }

  /// Puts a frozen vehicle on a parking point, turned to the middle of the point's window (130 degrees past
  /// the point's own heading).
  static void ParkOn(GameObject& vehicle, const GameObject& point) {
    Vector3 at = point.transform().position();
    at.y += 0.4f;
    vehicle.transform().SetPosition(at);
    vehicle.transform().SetRotation(engine::Quaternion::Euler(0, point.transform().eulerAngles().y + 130, 0));
  }

  /// The tractor (the escort check's craft) put right beside the tanker for a while: the escort must not end
  /// the level, whatever the stage.
  void TractorBesideTheTanker() {
    const Vector3 tractorWas = tractor->transform().position();
    tractor->transform().SetPosition(tanker->transform().position() + Vector3(4, 0, 0));
    world.StepSeconds(1);
    auto* escort = tanker->GetComponent<game::echeckingdistanc>();
    ASSERT_NE(escort, nullptr);
    EXPECT_FALSE(escort->check) << "the escort fired in stage " << game::GameManager::Instance().count;
    EXPECT_FALSE(controller->win);
    tractor->transform().SetPosition(tractorWas);
  }

  engine::TestWorld world{game::Register};
  game::GameController* controller = nullptr;
  GameObject* lifter = nullptr;
  GameObject* tractor = nullptr;
  GameObject* tanker = nullptr;
};

TEST_F(Level9Stages, GoBerthLiftLoadTowAndOnlyThenTheEscortEndsTheLevel) {
  game::GameManager& g = game::GameManager::Instance();
  ASSERT_TRUE(lifter && tractor && tanker);
  TractorBesideTheTanker();

  // The ship reaches the berth: the screen fades, the crane's cut-scene plays and lets the flatbed go, and
  // the lifter is handed to the player.
  GameObject* berth = Named("9complete");
  ASSERT_NE(berth, nullptr);
  GameObject* ship = controller->position.get();
  berth->transform().SetPosition(ship->transform().position());
  world.StepSeconds(4);
  EXPECT_EQ(GameObject::Find("9complete"), nullptr) << "the berth goes with the black screen";
  ASSERT_NE(GameObject::Find("Milk Animation"), nullptr) << "the crane's scene is up after the fade";
  EXPECT_TRUE(g.go_Level6Camera->activeSelf()) << "the cut-scene camera looks on";
  world.StepSeconds(7);
  EXPECT_EQ(g.count, 2);
  EXPECT_FALSE(g.go_Level6Camera->activeSelf());
  EXPECT_FALSE(GameObject::Find("Model_Trucks_Flatbed")->GetComponent<engine::Rigidbody>()->isKinematic())
      << "the cut-scene lets the flatbed go";
  EXPECT_EQ(controller->position.get(), lifter);
  EXPECT_TRUE(ship->GetComponent<engine::Rigidbody>()->isKinematic()) << "the ship is out of play";
  EXPECT_EQ(GameObject::Find("ParkingPoint9"), nullptr) << "the bay beside the flatbed waits for the pallet";
  TractorBesideTheTanker();

  // The forks go up under the churns: the pallet rides on the forks and the bay beside the flatbed opens.
  GameObject* stand = Named("PalletStand");
  Vector3 forksUnder = stand->transform().position() - lifter->transform().forward() * 2.3f;
  forksUnder.y -= 0.4f;
  lifter->transform().SetPosition(forksUnder);
  world.Step(2);
  lifter->GetComponent<game::liftercontroller>()->up();
  world.StepSeconds(0.5);
  lifter->GetComponent<game::liftercontroller>()->up2();
  EXPECT_NE(GameObject::Find("PalletOnForks"), nullptr);
  EXPECT_EQ(GameObject::Find("Milk Animation"), nullptr) << "the pallet left the quay";
  GameObject* loadingPoint = GameObject::Find("ParkingPoint9");
  ASSERT_NE(loadingPoint, nullptr) << "the bay beside the flatbed opens with the pallet aboard";
  TractorBesideTheTanker();

  // Parked beside the flatbed: the churns go over, the loaded flatbed and the tractor take over.
  ParkOn(*lifter, *loadingPoint);
  world.StepSeconds(6.5);
  EXPECT_EQ(g.count, 3);
  EXPECT_EQ(GameObject::Find("ParkingPoint9"), nullptr)
      << "the bay goes, so the lifter left in it counts no more";
  EXPECT_EQ(GameObject::Find("Model_Trucks_Flatbed"), nullptr);
  EXPECT_NE(GameObject::Find("LoadedFlatbed"), nullptr);
  EXPECT_EQ(controller->position.get(), tractor);
  EXPECT_FALSE(controller->win);
  TractorBesideTheTanker();
  EXPECT_EQ(g.count, 3) << "a lifter left in the old bay does not move the stages on";

  // The tractor alone in the creamery's bay delivers nothing: it is the flatbed that has to stand there.
  GameObject* creamery = Named("ParkingPoint9Creamery");
  const Vector3 tractorAt = tractor->transform().position();
  const engine::Quaternion tractorTurn = tractor->transform().rotation();
  ParkOn(*tractor, *creamery);
  world.StepSeconds(4.5);
  EXPECT_FALSE(controller->win);
  EXPECT_FALSE(tractor->GetComponent<engine::Rigidbody>()->isKinematic());
  tractor->transform().SetPosition(tractorAt);
  tractor->transform().SetRotation(tractorTurn);
  world.Step(2);

  // The hook button drops the tow ball at the drawbar's end onto the hook: the two are coupled.
  auto* hook = Named("LoadedFlatbed")->GetComponent<game::jointed>();
  ASSERT_NE(hook, nullptr);
  EXPECT_FALSE(hook->hooked());
  world.Tap("HookBtn");
  world.StepSeconds(1.5);
  EXPECT_TRUE(hook->hooked());
  EXPECT_EQ(g.i, 3);
  EXPECT_FALSE(tractor->GetComponent<engine::Rigidbody>()->isKinematic()) << "free to tow a second later";

  // The flatbed towed into the creamery's bay, the tractor ahead of it on the hitch: the last parking wins,
  // and the tanker crew turns out (the escort fires).
  GameObject* flatbed = Named("LoadedFlatbed");
  ParkOn(*flatbed, *creamery);
  tractor->transform().SetRotation(flatbed->transform().rotation());
  tractor->transform().SetPosition(flatbed->transform().position() + flatbed->transform().forward() * 6.8f);
  world.StepSeconds(9);
  EXPECT_TRUE(tanker->GetComponent<game::echeckingdistanc>()->check);
  EXPECT_TRUE(controller->win);
  EXPECT_TRUE(g.gamewin);
}

}  // namespace
