/*
 * Joins the engine's window and OpenGL renderer to a run that draws: Open makes both, and the
 * other methods pass straight through to the window it holds.
 */
#include "app/PlayerWindow.h"

#include <SDL.h>

#include "app/SdlInputSource.h"
#include "engine/core/Engine.h"
#include "engine/drivers/gl/DesktopRenderer.h"
#include "engine/drivers/gl/GlWindow.h"
#include "engine/platform/Debug.h"

namespace app {

std::unique_ptr<PlayerWindow> PlayerWindow::Open(engine::Engine& engine, std::string& error) {
  std::unique_ptr<PlayerWindow> w(new PlayerWindow());
  w->window_ = engine::GlWindow::Create("Riverbound", 1280, 720, error);
  if (!w->window_) return nullptr;
  std::string why;
  // A renderer that cannot be installed costs only a warning: the window is still returned, and
  // the reason goes to the log.
  if (!InstallGlRenderer(engine, *w->window_, why)) engine::Debug::LogWarning("drawing nothing: {}", why);
  return w;
}

// Defaulted here, where GlWindow is a complete type, as deleting the unique_ptr member needs.
PlayerWindow::~PlayerWindow() = default;

void PlayerWindow::PollEvents(SdlInputSource& input) {
  window_->PollEvents([&input](const SDL_Event& e) { input.Handle(e); });
}

bool PlayerWindow::closed() const {
  return window_->quitRequested();
}

void PlayerWindow::Present() {
  window_->Present();
}

bool PlayerWindow::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  return window_->SaveScreenshot(file, &error);
}

bool InstallGlRenderer(engine::Engine& engine, engine::GlWindow& window, std::string& error) {
  return engine::InstallDesktopRenderer(engine, window, error);
}

}  // namespace app
