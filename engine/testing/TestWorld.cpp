#include "engine/testing/TestWorld.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Singletons.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SettingsStore.h"
#include "engine/register.h"
#include "engine/runtime.h"

namespace engine {

namespace {
std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "riverbound-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
  return pattern;
}
}  // namespace

TestWorld::TestWorld(RegisterFn registerGame) : dataDir_(MakeTempDir()) {
  Singletons::ResetAll();
  Debug::SetQuiet(true);
  listener_ = Debug::AddListener([this](LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    log_.push_back(prefix + std::string(line));
  });
  store_ = SettingsStore::Open(dataDir_);
  PlayerPrefs::Use(store_.get());
  Register(Registry::Instance());
  if (registerGame) registerGame(Registry::Instance());
  engine_ = std::make_unique<Engine>();
  RuntimeOptions options;
  options.headless = true;
  options.dataDir = dataDir_;
  options.contentDir = std::filesystem::path(RIVERBOUND_SOURCE_DIR) / "content";
  InstallRuntime(*engine_, options);
}

TestWorld::~TestWorld() {
  engine_.reset();
  Singletons::ResetAll();
  PlayerPrefs::Use(nullptr);
  store_.reset();
  Debug::RemoveListener(listener_);
  Debug::SetQuiet(false);
  std::error_code ec;
  std::filesystem::permissions(dataDir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::ReopenPrefs() {
  PlayerPrefs::Use(nullptr);
  store_.reset();
  store_ = SettingsStore::Open(dataDir_);
  PlayerPrefs::Use(store_.get());
}

void TestWorld::Step(int frames, float dt) {
  for (int f = 0; f < frames; ++f) engine_->Tick(dt);
}

void TestWorld::StepSeconds(double seconds, float dt) {
  double left = seconds;
  while (left > 1e-9) {
    const float step = static_cast<float>(std::min<double>(dt, left));
    engine_->Tick(step);
    left -= step;
  }
}

GameObject* TestWorld::Create(std::string name, GameObject* parent) {
  return engine_->CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
}

bool TestWorld::Logged(std::string_view fragment) const {
  for (const auto& l : log_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
