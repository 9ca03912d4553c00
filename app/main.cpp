// riverbound: the desktop player and headless runner.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SettingsStore.h"
#include "engine/register.h"
#include "engine/runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/state/GameManager.h"
#include "game/register.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "riverbound: %s\n%s", error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("riverbound %s\n", RIVERBOUND_VERSION);
    return 0;
  }

  std::string dirError;
  if (engine::EnsureDir(options->dataDir, dirError)) engine::Debug::OpenLogFile(options->dataDir);
  auto store = engine::SettingsStore::Open(options->dataDir);
  engine::PlayerPrefs::Use(store.get());

  engine::Register(engine::Registry::Instance());
  game::Register(engine::Registry::Instance());

  long frames = 0;
  int status = 0;
  std::string sceneName;
  {
    engine::Engine engine;
    engine::RuntimeOptions runtime;
    runtime.headless = options->headless;
    runtime.dataDir = options->dataDir;
    runtime.contentDir = std::filesystem::path(RIVERBOUND_SOURCE_DIR) / "content";
    engine::InstallRuntime(engine, runtime);
    if (options->mute)
      if (auto* audio = engine.GetSubsystem<engine::AudioSystem>()) audio->SetMasterMute(true);
    engine::Application::SetOffline(options->offline);
    if (options->level) game::GameManager::Instance().i_CurrentLevel = *options->level;
    auto* scenes = engine.GetSubsystem<engine::SceneManager>();
    std::string sceneError;
    auto first = options->scene ? scenes->SourceForArgument(*options->scene, sceneError)
                                : scenes->SourceFor(0, sceneError);
    if (!first) {
      engine::Debug::LogError("{}", sceneError);
      status = 1;
    } else if (scenes->LoadNow(*first)) {
      // The loader has already said what is wrong, and where.
      status = 1;
    }
    const long limit = status == 0 ? options->frames.value_or(1) : 0;
    constexpr float kFrame = 1.0f / 60.0f;
    while (frames < limit && !engine.quitRequested()) {
      engine.Tick(kFrame);
      ++frames;
    }
    sceneName = engine.activeScene().name;
  }
  if (status == 0)
    engine::Debug::Log("ran {} frame{}, ending in scene '{}' ({}), data in {}", frames,
                       frames == 1 ? "" : "s", sceneName, options->headless ? "headless" : "no window yet",
                       options->dataDir.string());
  engine::PlayerPrefs::Use(nullptr);
  store.reset();
  engine::Debug::CloseLogFile();
  return status;
}
