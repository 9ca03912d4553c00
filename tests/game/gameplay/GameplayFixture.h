#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/gameplay/GameController.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {

using engine::GameObject;
using engine::Vector3;

/// The small gameplay scene of tests/fixtures/scenes, started at a chosen level.
class Gameplay : public ::testing::Test {
 public:
  /// `scene`: a fixture scene file of tests/fixtures/scenes.
  void Start(int level, int gameMode = 1, std::string_view scene = "gameplay.scene.json") {
    GameManager::Instance().i_CurrentLevel = level;
    GameManager::Instance().i_GameMode = gameMode;
    const auto error = world.LoadSceneFile(engine::SourceDir() / "tests" / "fixtures" / "scenes" / scene);
    ASSERT_FALSE(error) << *error;
    world.Step(1, kDt);
  }

  /// A fresh world started at `level`, as a new run of the game would be (for tables of cases in one test).
  void Restart(int level, int gameMode = 1) {
    world.Restart();
    Start(level, gameMode);
  }

  GameManager& state() { return GameManager::Instance(); }
  GameController& controller() { return *GameController::instance; }
  GameObject* Obj(std::string_view name) {
    GameObject* o = GameObject::Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  /// Finds inactive objects too: the scene's id table.
  GameObject* ById(std::string_view id) { return engine::SceneManager::Current()->FindById(id); }
  Vector3 LocalPos(std::string_view name) { return Obj(name)->transform().localPosition(); }
  float ScaleOf(std::string_view id) { return ById(id)->transform().localScale().x; }
  bool Kinematic(std::string_view id) { return ById(id)->GetComponent<engine::Rigidbody>()->isKinematic(); }

  /// The analytics events written so far, as (event, key, value).
  std::vector<std::tuple<std::string, std::string, std::string>> Events() {
    std::vector<std::tuple<std::string, std::string, std::string>> out;
    std::ifstream in(world.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      for (auto it = j["params"].begin(); it != j["params"].end(); ++it)
        out.emplace_back(j["event"].get<std::string>(), it.key(), it.value().get<std::string>());
    }
    return out;
  }
  int CountEvents(const std::string& key) {
    int n = 0;
    for (const auto& e : Events()) n += std::get<1>(e) == key;
    return n;
  }

  static constexpr float kDt = 0.02f;
  engine::TestWorld world{Register};
};

}  // namespace game::test
