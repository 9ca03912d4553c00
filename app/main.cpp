// riverbound: the desktop player and headless runner.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/Autopilot.h"
#include "app/ControlCatalog.h"
#include "app/DesktopControls.h"
#include "app/Options.h"
#include "app/PlayerWindow.h"
#include "app/Replay.h"
#include "app/RunState.h"
#include "app/SdlInputSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SourceTree.h"
#include "engine/register.h"
#include "engine/runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace {

// Frame time of scripted runs: 600 frames are 10 seconds of game time however long they really
// take.
constexpr float kFixedFrame = 1.0f / 60.0f;

// What one run did, for the summary line and the exit status.
struct RunResult {
  // Counts the finished ticks; a frame on which the window is found closed is left out.
  long frames = 0;
  // 0 unless something fails: 2 when a replay, record or screenshot path is refused before the
  // first frame, 1 when the window, the scene or saving the screenshot fails, otherwise the
  // autopilot's own status.
  int status = 0;
  // Stays empty when Run returns early, which is how main knows to leave out the summary line.
  std::string sceneName;
  std::string state;
  std::string report;
};

// A variable that is set but empty counts as no display, hence the look at the first character.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// Sets up, runs the frame loop and gathers the outcome. The replay is declared before the engine,
// so it is destroyed after the engine and the script callback that refers to it.
RunResult Run(const app::Options& options) {
  RunResult result;
  std::optional<app::Replay> replay;
  if (options.replay) {
    std::string error;
    replay = app::Replay::Load(*options.replay, error);
    if (!replay) {
      engine::Debug::LogError("{}", error);
      result.status = 2;
      return result;
    }
  }

  if (options.screenshot) {
    // Checked now, not after every frame has run.
    if (const std::string why = app::WhyNotWritable(*options.screenshot); !why.empty()) {
      engine::Debug::LogError("--screenshot: '{}' {}", options.screenshot->string(), why);
      result.status = 2;
      return result;
    }
  }

  engine::Engine engine;
  engine::RuntimeOptions runtime;
  runtime.headless = options.headless;
  runtime.dataDir = options.dataDir;
  runtime.contentDir = engine::SourceDir() / "content";
  // Has to come before the subsystem lookups below, which find what is installed here.
  engine::InstallRuntime(engine, runtime);
  if (options.mute)
    if (auto* audio = engine.GetSubsystem<engine::AudioSystem>()) audio->SetMasterMute(true);
  engine::Application::SetOffline(options.offline);
  if (options.level) game::GameManager::Instance().i_CurrentLevel = *options.level;
  // Comes second so that it wins: level 3 with autoplay 5 starts level 5. Both are set before the
  // scene loads.
  if (options.autoplay) game::GameManager::Instance().i_CurrentLevel = *options.autoplay;

  std::unique_ptr<app::PlayerWindow> window;
  app::SdlInputSource* sdlInput = nullptr;
  if (!options.headless) {
    // Must be set before the window opens. The final 0 keeps a driver already chosen in the
    // environment.
    if (options.screenshot && !HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window = app::PlayerWindow::Open(engine, error);
    if (!window) {
      engine::Debug::LogError("no window: {} (--headless runs without one)", error);
      result.status = 1;
      return result;
    }
    auto source = std::make_unique<app::SdlInputSource>();
    // Ownership passes to Input on the next line; this plain pointer stays behind for polling
    // events and reaching the script. It is null in a headless run.
    sdlInput = source.get();
    engine::Input::SetSource(std::move(source));
  }
  engine::ScriptedInput* script = sdlInput ? &sdlInput->script() : engine::Input::scripted();

  auto* controls = engine.AddSubsystem(std::make_unique<app::DesktopControls>());
  app::ReplayRecorder recorder;
  if (options.record) {
    std::string error;
    if (!recorder.Open(*options.record, error)) {
      engine::Debug::LogError("{}", error);
      result.status = 2;
      return result;
    }
    controls->SetRecorder(&recorder);
  }

  auto* scenes = engine.GetSubsystem<engine::SceneManager>();
  std::string sceneError;
  // A named scene wins. Autoplay alone goes straight to Gameplay, but with a replay it does not,
  // since the replay has to lead to the level itself.
  const std::string sceneArg = options.scene                         ? *options.scene
                               : options.autoplay && !options.replay ? "Gameplay"
                                                                     : "";
  auto first =
      sceneArg.empty() ? scenes->SourceFor(0, sceneError) : scenes->SourceForArgument(sceneArg, sceneError);
  if (!first) {
    engine::Debug::LogError("{}", sceneError);
    result.status = 1;
    return result;
  }
  if (replay) {
    // A replay may press controls of any scene the run can reach, so it is checked against them all now.
    app::ControlCatalog catalog;
    std::string error;
    if (!catalog.Read(app::ControlCatalog::BuildListFiles(first->file), error) ||
        !replay->CheckAgainst(catalog, error)) {
      engine::Debug::LogError("{}", error);
      result.status = 2;
      return result;
    }
  }
  // A true result means failure here: LoadNow returns a problem, not a success flag.
  if (scenes->LoadNow(*first)) {
    // The loader has already said what is wrong, and where.
    result.status = 1;
    return result;
  }

  if (replay) {
    // The back key reaches the game as the key itself, in the frame it was pressed.
    for (const app::ControlAction& a : replay->actions())
      if (a.control == "Back" && script) {
        if (a.press)
          script->KeyDown(engine::KeyCode::Escape, a.frame);
        else
          script->KeyUp(engine::KeyCode::Escape, a.frame);
      }
    // The replay alone drives, unless the autopilot plays the level it leads to with its keys.
    controls->SetKeysEnabled(options.autoplay.has_value());
    // Each frame, TakeDue hands over the actions due by then, and they are copied into the list
    // the controls act on.
    controls->SetScript([&replay](int64_t frame, std::vector<app::ControlAction>& out) {
      replay->TakeDue(frame, [&out](const app::ControlAction& a) { out.push_back(a); });
    });
  }
  std::optional<app::Autopilot> autopilot;
  if (options.autoplay) {
    autopilot.emplace(*options.autoplay, *script);
  }

  // Without a limit the loop ends only by a closed window, a quit request or the autopilot
  // finishing.
  const std::optional<long> limit =
      app::FrameLimit(options, replay ? std::optional<int64_t>(replay->lastFrame()) : std::nullopt);
  // Scripted runs use fixed frame times, so that they go the same way every time.
  const bool fixedFrames = options.headless || replay || autopilot || options.screenshot;
  const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
  uint64_t last = SDL_GetPerformanceCounter();
  while (!limit || result.frames < *limit) {
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    if (window) {
      // Events are polled before the tick, so this frame's tick can already see them.
      window->PollEvents(*sdlInput);
      if (window->closed()) break;
    }
    // The tick counts are subtracted as integers before the division, which keeps small
    // differences exact. With 1,000,000 ticks per second, a difference of 16,000 gives 0.016 s.
    const float dt = fixedFrames
                         ? kFixedFrame
                         : static_cast<float>(static_cast<double>(frameStart - last) / ticksPerSecond);
    last = frameStart;
    engine.Tick(dt);
    ++result.frames;
    // Decided after the tick, so a limit of 600 marks the 600th frame. With a replay the autopilot
    // is still asked after the frame, but its outcome does not end the run; the limit or a quit
    // request does.
    const bool lastFrame =
        engine.quitRequested() || (limit && result.frames >= *limit) ||
        (autopilot && autopilot->AfterFrame() != app::Autopilot::Outcome::Running && !replay);
    if (window) {
      // A failed save only sets the status: the run still finishes and prints its summary.
      if (lastFrame && options.screenshot) {
        std::string error;
        if (!window->SaveScreenshot(*options.screenshot, error)) {
          engine::Debug::LogError("--screenshot: {}", error);
          result.status = 1;
        }
      }
      window->Present();
      const int fps = engine::Application::targetFrameRate();
      if (engine::QualitySettings::vSyncCount() == 0 && fps > 0 && !lastFrame) {
        // The time spent covers polling, tick and present. At a target of 50 frames per second
        // with 5 ms spent, the wait is 20 - 5 = 15 ms; a frame already over its time does not
        // wait.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        const double wait = 1.0 / fps - spent;
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
      }
    }
    if (lastFrame) break;
  }
  if (autopilot) {
    autopilot->Stop();
    result.report = autopilot->Report();
    // An earlier failure, such as an unsaved screenshot, keeps its status over the autopilot's.
    if (result.status == 0) result.status = autopilot->exitStatus();
  }
  if (options.printState) result.state = app::RunState::Describe();
  result.sceneName = engine.activeScene().name;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "riverbound: %s\n%s", error.c_str(), app::Usage().c_str());
    return 2;
  }
  // Help and version are answered before the data folder is touched or a log opened.
  if (options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("riverbound %s\n", RIVERBOUND_VERSION);
    return 0;
  }

  // The terminal is for what needs the player's attention; the log file keeps the whole story.
  engine::Debug::SetTerminalLevel(options->verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  std::string dirError;
  // When the folder cannot be made, the run goes on without a log file.
  if (engine::EnsureDir(options->dataDir, dirError)) engine::Debug::OpenLogFile(options->dataDir);
  auto store = engine::SettingsStore::Open(options->dataDir);
  // PlayerPrefs gets a plain pointer while main keeps ownership, so it is detached below before
  // the store is destroyed.
  engine::PlayerPrefs::Use(store.get());

  // Types are registered before Run, because loading a scene builds its objects from them by name.
  engine::Register(engine::Registry::Instance());
  game::Register(engine::Registry::Instance());

  // The engine and window are gone once this returns, so everything printed below comes from the
  // copies in the result.
  const RunResult run = Run(*options);
  // What the run came to is its result, like the autopilot's report, not a log line.
  if (!run.sceneName.empty())
    std::printf("ran %ld frame%s, ending in scene '%s' (%s), data in %s\n", run.frames,
                run.frames == 1 ? "" : "s", run.sceneName.c_str(),
                options->headless ? "headless" : "windowed", options->dataDir.c_str());
  if (!run.report.empty()) std::printf("%s\n", run.report.c_str());
  if (!run.state.empty()) std::printf("%s\n", run.state.c_str());
  std::fflush(stdout);
  engine::PlayerPrefs::Use(nullptr);
  store.reset();
  engine::Debug::CloseLogFile();
  return run.status;
}
