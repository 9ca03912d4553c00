/*
 * Runs a headless engine for a test on a data folder of its own. Open builds the world in
 * dependency order: singletons reset, log listener, settings store, type registration, engine,
 * runtime. Close takes it down starting with the engine, and Restart and Relaunch are a Close
 * followed by an Open. Input helpers feed the scripted input source and then tick the engine, so
 * the effects come from ordinary frames.
 */
#include "engine/testing/TestWorld.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/core/Singletons.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SourceTree.h"
#include "engine/register.h"
#include "engine/runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "riverbound-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X characters in place, so pattern holds the real path
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
  return pattern;
}
}  // namespace

TestWorld::TestWorld(RegisterFn registerGame) : registerGame_(registerGame) {
  Open();
}

TestWorld::~TestWorld() {
  Close();
}

void TestWorld::Restart() {
  Close();
  Open();
}

void TestWorld::Relaunch() {
  Close(/*keepData=*/true);
  // Open takes its argument by value, so it moves from a copy and not from the member it assigns
  // to.
  Open(dataDir_);
}

void TestWorld::Open(std::filesystem::path dataDir) {
  // A world made while another is alive is refused before it touches anything the other one uses.
  if (Engine::CurrentOrNull())
    throw std::logic_error(
        "TestWorld: an engine is already running; restart the world instead of nesting one");
  dataDir_ = dataDir.empty() ? MakeTempDir() : std::move(dataDir);
  Singletons::ResetAll();
  Debug::SetQuiet(true);
  // The listener captures this, so Close must remove it before the world goes away.
  listener_ = Debug::AddListener([this](LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    log_.push_back(prefix + std::string(line));
  });
  store_ = SettingsStore::Open(dataDir_);
  PlayerPrefs::Use(store_.get());
  // The engine's types are registered before the game's, and both before an engine exists.
  Register(Registry::Instance());
  if (registerGame_) registerGame_(Registry::Instance());
  engine_ = std::make_unique<Engine>();
  RuntimeOptions options;
  options.headless = true;
  options.dataDir = dataDir_;
  options.contentDir = engine::SourceDir() / "content";
  InstallRuntime(*engine_, options);
}

void TestWorld::Close(bool keepData) {
  // The engine goes first, while the settings store and the log listener are still there for
  // anything its teardown saves or logs.
  engine_.reset();
  Singletons::ResetAll();
  // PlayerPrefs was given a raw pointer to the store, so it is detached before the store is
  // destroyed.
  PlayerPrefs::Use(nullptr);
  store_.reset();
  Debug::RemoveListener(listener_);
  Debug::SetQuiet(false);
  log_.clear();
  if (keepData) return;
  std::error_code ec;
  // A test may have made the folder read-only; giving the owner's rights back lets the removal
  // work. Both calls report through ec, which is ignored, so a folder that cannot be removed does
  // not fail the test.
  std::filesystem::permissions(dataDir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::ReopenPrefs() {
  PlayerPrefs::Use(nullptr);
  // The old store is destroyed before the new one opens, so the new one reads what the old one
  // left on disk.
  store_.reset();
  store_ = SettingsStore::Open(dataDir_);
  PlayerPrefs::Use(store_.get());
}

void TestWorld::Step(int frames, float dt) {
  for (int f = 0; f < frames; ++f) engine_->Tick(dt);
}

void TestWorld::StepSeconds(double seconds, float dt) {
  double left = seconds;
  // The tolerance absorbs the rounding from narrowing to float, which could otherwise add a tiny
  // extra frame. For 0.04 seconds at the default dt this runs two full frames and one of about
  // 0.0067. The dt must be positive, or the loop would not end.
  while (left > 1e-9) {
    const float step = static_cast<float>(std::min<double>(dt, left));
    engine_->Tick(step);
    left -= step;
  }
}

GameObject* TestWorld::Create(std::string name, GameObject* parent) {
  return engine_->CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
}

std::optional<std::string> TestWorld::LoadSceneText(std::string text, std::filesystem::path baseDir) {
  return engine_->GetSubsystem<SceneManager>()->LoadNow(
      SceneSource::Text(std::move(text), "Test", std::move(baseDir)));
}

std::optional<std::string> TestWorld::LoadSceneFile(const std::filesystem::path& file) {
  return engine_->GetSubsystem<SceneManager>()->LoadNow(SceneSource::File(file));
}

namespace {
ScriptedInput& Script() {
  ScriptedInput* script = Input::scripted();
  if (!script) throw std::logic_error("TestWorld: the input source is not scripted");
  return *script;
}
}  // namespace

Vector2 TestWorld::ScreenPointOf(std::string_view name) const {
  GameObject* obj = GameObject::Find(name);
  if (!obj)
    throw std::runtime_error("TestWorld: no active object named '" + std::string(name) + "' to press");
  auto point = EventSystem::ScreenPointOf(*obj);
  if (!point)
    throw std::runtime_error("TestWorld: '" + std::string(name) +
                             "' has no widget rectangle on a canvas and no collider seen by a camera");
  return *point;
}

void TestWorld::Press(std::string_view name) {
  const Vector2 p = ScreenPointOf(name);
  PressAt(p.x, p.y);
}

void TestWorld::Release(std::string_view name) {
  // The object is looked up afresh, so this throws if the press made it inactive; ReleaseAt needs
  // no object.
  const Vector2 p = ScreenPointOf(name);
  ReleaseAt(p.x, p.y);
}

void TestWorld::Tap(std::string_view name) {
  // Found once for both halves, so the release lands where the press did even if the press moves
  // or hides the object.
  const Vector2 p = ScreenPointOf(name);
  PressAt(p.x, p.y);
  ReleaseAt(p.x, p.y);
}

void TestWorld::PressAt(float x, float y) {
  Script().PointerDown({x, y});
  Step();
}

void TestWorld::ReleaseAt(float x, float y) {
  Script().PointerUp({x, y});
  Step();
}

void TestWorld::MoveTo(float x, float y) {
  Script().PointerMove({x, y});
  Step();
}

void TestWorld::Key(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

void TestWorld::KeyDown(KeyCode key) {
  Script().KeyDown(key);
  Step();
}

void TestWorld::KeyUp(KeyCode key) {
  Script().KeyUp(key);
  Step();
}

bool TestWorld::Logged(std::string_view fragment) const {
  // Stored lines include their level prefix, so the fragment "error: " finds any logged error.
  for (const auto& l : log_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
