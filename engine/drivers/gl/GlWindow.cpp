/*
 * Opens an SDL window with an OpenGL 3.3 core context, pumps its events, shows its frames and
 * reads them back. Create works up from the video subsystem through driver and window to the
 * context, and the destructor takes down whatever was reached. The drawable size is kept here and
 * reported to Screen whenever it may have changed. GL resources share the window's GlContextLife,
 * through which they learn that the context has ended.
 */
#include "engine/drivers/gl/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
// Numbers are not reused, so resources from a closed window can be told from those of the next
// one.
std::atomic<uint64_t> nextContextId{1};

// The GL driver stays loaded from the first window to the end of the process: reopening a window then
// does not load Mesa again, and leak reports from inside the driver still name its library.
bool KeepGlDriverLoaded(std::string& error) {
  static bool loaded = false;
  if (loaded) return true;
  // SDL counts subsystem starts. The one taken here is kept after success, so a window's own
  // SDL_QuitSubSystem does not shut video down.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
    error = std::string("OpenGL driver: ") + SDL_GetError();
    return false;
  }
  loaded = true;
  return true;
}
}  // namespace

std::unique_ptr<GlWindow> GlWindow::Create(const std::string& title, int width, int height,
                                           std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  if (!KeepGlDriverLoaded(error)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL reads these attributes while creating the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  std::unique_ptr<GlWindow> w(new GlWindow());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("SDL window: ") + SDL_GetError();
    // The destructor gives the video start back only when there is a window, so this path does it
    // by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // Needs the context to be current. The version comes as major * 10 + minor, so 3.1 reads as 31
  // and is refused.
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed; the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10);
    return nullptr;
  }
  // Made only once nothing more can fail: the destructor takes a set life_ as the sign that the
  // window handler below was installed.
  w->life_ = std::make_shared<GlContextLife>();
  w->life_->id = nextContextId++;
  w->ApplySwapInterval();
  w->RefreshSize();
  // The handler keeps this bare pointer, which stays good because the destructor removes the
  // handler.
  GlWindow* self = w.get();
  Screen::SetWindowHandler([self](int wide, int high, bool fullScreen) {
    SDL_SetWindowFullscreen(self->window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Desktop full screen takes the desktop's size, so the wanted size counts only in a window.
    if (!fullScreen) SDL_SetWindowSize(self->window_, wide, high);
    self->RefreshSize();
  });
  return w;
}

GlWindow::~GlWindow() {
  if (life_) {
    Screen::SetWindowHandler(nullptr);
    // Must come before the context is deleted, so that resources outliving the window make no GL
    // calls for it.
    life_->alive = false;
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool GlWindow::fullScreenNow() const {
  // The desktop flag includes the plain full-screen bit, so all its bits are compared; a non-zero
  // test would accept either mode.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void GlWindow::GetWindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

void GlWindow::RefreshSize() {
  // This size is in pixels, not window units: on a display scaled by 2, an 800 by 600 window can
  // give 1600 by 1200.
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  Screen::ReportSize(width_, height_);
}

void GlWindow::ApplySwapInterval() {
  const int wanted = std::clamp(QualitySettings::vSyncCount(), 0, 2);
  // Present comes here each frame. The wanted value is stored even when the driver refuses it, so
  // a refusal is not retried until the setting changes.
  if (wanted == swapInterval_) return;
  swapInterval_ = wanted;
  // Some drivers (the offscreen one) refuse intervals; the frame is shown either way.
  if (SDL_GL_SetSwapInterval(wanted) != 0 && wanted > 1) SDL_GL_SetSwapInterval(1);
}

void GlWindow::PollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED))
      RefreshSize();
    // Called last, so the callback already sees the new size and quit flag.
    if (onEvent) onEvent(event);
  }
}

void GlWindow::Present() {
  ApplySwapInterval();
  SDL_GL_SwapWindow(window_);
}

// Reads the back buffer, whose content is undefined after a swap, so call it before Present.
void GlWindow::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
  width = width_;
  height = height_;
  rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

bool GlWindow::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ReadPixels(rgba, w, h);
  // GL gives the bottom row first; a PNG starts at the top.
  const size_t stride = static_cast<size_t>(w) * 4;
  rows_.resize(stride);
  // Stops at half the height, as each step swaps two rows: with 5 rows, 0 and 4, then 1 and 3,
  // while row 2 stays.
  for (int y = 0; y < h / 2; ++y) {
    uint8_t* a = rgba.data() + static_cast<size_t>(y) * stride;
    uint8_t* b = rgba.data() + static_cast<size_t>(h - 1 - y) * stride;
    std::memcpy(rows_.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, rows_.data(), stride);
  }
  // This setting is global to the library; left on elsewhere, it would turn the picture over
  // again.
  stbi_flip_vertically_on_write(0);
  if (stbi_write_png(path.string().c_str(), w, h, 4, rgba.data(), static_cast<int>(stride)) == 0) {
    if (error) *error = "cannot write the screenshot '" + path.string() + "'";
    return false;
  }
  return true;
}

}  // namespace engine
