/*
 * Runs front-end tests in a fresh engine world that advances by fixed steps of 1/60 s. A test
 * opens a scene, taps buttons or lets frames pass, then reads objects, game state or the analytics
 * log. Names and ids are looked up again at each call, so the helpers follow a scene change.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SourceTree.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {

using engine::GameObject;

/// The real front-end scenes of content/scenes, started by build index or name as the game starts them.
class FrontEnd : public ::testing::Test {
 public:
  // The offline flag is static and outlives `world`, so it is cleared on both sides of a test; a
  // derived fixture that overrides these must call them.
  void SetUp() override { engine::Application::SetOffline(false); }
  void TearDown() override { engine::Application::SetOffline(false); }

  void Open(std::string_view scene) {
    const auto error =
        world.LoadSceneFile(engine::SourceDir() / "content/scenes" / (std::string(scene) + ".scene.json"));
    ASSERT_FALSE(error) << *error;
    world.Step(1, kDt);
  }
  /// Runs frames until the scene of that name is running (or `seconds` of frames have gone).
  bool StepUntilScene(std::string_view name, double seconds = 10) {
    // The cast truncates: `kDt` as a float is slightly above 1/60, so ten seconds give 599 frames.
    // The check after the loop covers a scene reached by the last one.
    for (int f = 0; f < static_cast<int>(seconds / kDt); ++f) {
      if (SceneName() == name) return true;
      world.Step(1, kDt);
    }
    return SceneName() == name;
  }
  static std::string SceneName() { return engine::SceneManager::GetActiveScene().name; }
  /// Finds inactive objects too: the scene's id table.
  GameObject* ById(std::string_view id) { return engine::SceneManager::Current()->FindById(id); }
  GameObject* Obj(std::string_view name) { return GameObject::Find(name); }
  bool Shown(std::string_view name) {
    const GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
  void Press(std::string_view name) {
    world.Tap(name);
    world.Step(1, kDt);
  }

  // An empty `value` counts every line that has the key. Otherwise the stored value must be a
  // string, because `get<std::string>` throws on other types.
  int CountEvents(const std::string& key, const std::string& value = {}) {
    int n = 0;
    std::ifstream in(world.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      for (auto it = j["params"].begin(); it != j["params"].end(); ++it)
        n += it.key() == key && (value.empty() || it.value().get<std::string>() == value);
    }
    return n;
  }

  GameManager& state() { return GameManager::Instance(); }

  static constexpr float kDt = 1.0f / 60.0f;
  engine::TestWorld world{Register};
};

}  // namespace game::test
