#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Debug.h"

namespace engine {

class SettingsStore;

/// A fresh engine for one test: null backends, a temporary data folder with its own settings store, fixed
/// frame times, builders for objects, and the log lines the run wrote. Class-wide singletons start afresh.
class TestWorld {
 public:
  using RegisterFn = void (*)(Registry&);
  /// `registerGame` adds the game's types (game::Register) to the engine's own.
  explicit TestWorld(RegisterFn registerGame = nullptr);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  Engine& engine() { return *engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  SettingsStore& prefs() { return *store_; }
  /// Closes and reopens the settings store on the same folder, as the next launch of the game would.
  void ReopenPrefs();

  /// Runs `frames` frames of `dt` seconds each.
  void Step(int frames = 1, float dt = kDefaultDt);
  /// Runs frames of `dt` until `seconds` of real time have passed (the last frame may be shorter).
  void StepSeconds(double seconds, float dt = kDefaultDt);

  /// An object in the running scene, or under `parent`.
  GameObject* Create(std::string name, GameObject* parent = nullptr);
  template <typename T>
  T* Add(GameObject* obj) {
    return obj->AddComponent<T>();
  }
  /// Object and component in one go.
  template <typename T>
  T* Spawn(std::string name, GameObject* parent = nullptr) {
    return Add<T>(Create(std::move(name), parent));
  }

  /// Every log line written since the world was made, with its level prefix ("warning: ", "error: ").
  const std::vector<std::string>& log() const { return log_; }
  bool Logged(std::string_view fragment) const;

  static constexpr float kDefaultDt = 1.0f / 60.0f;

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Engine> engine_;
  std::vector<std::string> log_;
  int listener_ = 0;
};

}  // namespace engine
