#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Debug.h"

namespace engine {

class SettingsStore;

/// A fresh engine for one test: null backends, a temporary data folder with its own settings store, fixed
/// frame times, builders for objects, and the log lines the run wrote. Class-wide singletons start afresh.
class TestWorld {
 public:
  using RegisterFn = void (*)(Registry&);
  /// `registerGame` adds the game's types (game::Register) to the engine's own. Only one world (one engine)
  /// lives at a time: making a second while one is alive throws std::logic_error; use Restart.
  explicit TestWorld(RegisterFn registerGame = nullptr);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  /// Ends this world and starts a fresh one in its place (new engine, data folder, settings, log), as if
  /// the world had been destroyed and made again. Pointers into the old world are gone.
  void Restart();
  /// The next run of the game: this world ends and a fresh one starts on the same data folder, so the
  /// settings and saved progress are what the last run left.
  void Relaunch();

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

  /// Loads a scene from JSON text now, replacing the running one (includes are found under `baseDir`, by
  /// default content/scenes). The loader's message when it fails; the running scene then stays.
  std::optional<std::string> LoadSceneText(std::string text, std::filesystem::path baseDir = {});
  /// The same for a scene file.
  std::optional<std::string> LoadSceneFile(const std::filesystem::path& file);

  /// Pointer driver through the real routing (pointer 0, the mouse). Each call runs one frame, so what the
  /// press or release does has happened when it returns. A named object is pressed at the centre of its
  /// widget, or of its collider as the camera that draws it sees it; a name with no such active object
  /// throws, naming it.
  void Press(std::string_view name);
  void Release(std::string_view name);
  /// Press, then Release (two frames).
  void Tap(std::string_view name);
  void PressAt(float x, float y);
  void ReleaseAt(float x, float y);
  /// Moves the pointer (a drag while pressed), one frame.
  void MoveTo(float x, float y);
  /// Where Press(name) presses, in pixels from the bottom-left corner.
  Vector2 ScreenPointOf(std::string_view name) const;
  /// Key down in one frame and up in the next (two frames); KeyDown and KeyUp (one frame each) for holds.
  void Key(KeyCode key);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);

  /// Every log line written since the world was made, with its level prefix ("warning: ", "error: ").
  const std::vector<std::string>& log() const { return log_; }
  bool Logged(std::string_view fragment) const;

  static constexpr float kDefaultDt = 1.0f / 60.0f;

 private:
  void Open(std::filesystem::path dataDir = {});
  void Close(bool keepData = false);

  RegisterFn registerGame_;
  std::filesystem::path dataDir_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Engine> engine_;
  std::vector<std::string> log_;
  int listener_ = 0;
};

}  // namespace engine
