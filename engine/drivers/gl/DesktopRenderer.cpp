/*
 * Hands the engine's render subsystem a GL backend built for one window, creating it before the
 * swap so that either failure leaves the subsystem's current backend in place and a message in
 * `error`.
 */
#include "engine/drivers/gl/DesktopRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/drivers/gl/GlRenderBackend.h"

namespace engine {

bool DesktopRenderer::Install(Engine& engine, GlWindow& window, std::string& error) {
  RenderSubsystem* render = engine.GetSubsystem<RenderSubsystem>();
  if (!render) {
    error = "the engine has no render subsystem to draw with";
    return false;
  }
  std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create(window, error);
  if (!backend) return false;
  render->SetBackend(std::move(backend));
  return true;
}

bool InstallDesktopRenderer(Engine& engine, GlWindow& window, std::string& error) {
  return DesktopRenderer::Install(engine, window, error);
}

}  // namespace engine
