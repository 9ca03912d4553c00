/*
 * Ties the platform services to one engine run and registers the function that resets them when
 * the singletons are reset.
 */
#include "engine/services/InstallServices.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Singletons.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"

namespace engine {

namespace {
void ResetServices() {
  Analytics::Close();
  Application::Reset();
  Screen::Reset();
  QualitySettings::Reset();
  Cursor::Reset();
  Device::Reset();
}
}  // namespace

void InstallServices(Engine& engine, const std::filesystem::path& dataDir, bool headless) {
  Singletons::OnReset(&ResetServices);
  engine.AddSubsystem(std::make_unique<AdNetwork>());
  Analytics::Open(dataDir);
  Application::SetHeadless(headless);
  Application::SetQuitHandler([] {
    // The engine is looked up when quit is asked for, not captured, so a handler that outlives its
    // engine does nothing instead of using a dangling reference.
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
  });
}

}  // namespace engine
