/*
 * Keeps one process-wide record of size, full-screen state, orientation and sleep timeout.
 * Requests from the game go through SetResolution to the window handler, while sizes coming from
 * the window enter by ReportSize, which skips the handler so that a report cannot set off a new
 * request.
 */
#include "engine/platform/Screen.h"

#include <utility>

namespace engine {

namespace {
struct ScreenState {
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = SleepTimeout::SystemSetting;
  std::function<void(int, int, bool)> window;
};
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::width() {
  return State().width;
}
int Screen::height() {
  return State().height;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ScreenState& s = State();
  // A size of 0 or less keeps the old one: (0, 600) on 1280 x 720 gives 1280 x 600.
  if (width > 0) s.width = width;
  if (height > 0) s.height = height;
  s.fullScreen = fullScreen;
  if (s.window) s.window(s.width, s.height, s.fullScreen);
}

bool Screen::fullScreen() {
  return State().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
  SetResolution(State().width, State().height, fullScreen);
}

ScreenOrientation Screen::orientation() {
  return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
  State().orientation = orientation;
}

int Screen::sleepTimeout() {
  return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
  State().sleepTimeout = value;
}

void Screen::SetWindowHandler(std::function<void(int, int, bool)> handler) {
  State().window = std::move(handler);
}
void Screen::ReportSize(int width, int height) {
  if (width > 0) State().width = width;
  if (height > 0) State().height = height;
}

void Screen::Reset() {
  ScreenState& s = State();
  // The fresh state has an empty handler, so the installed one is carried across the assignment.
  auto window = std::move(s.window);
  s = ScreenState{};
  s.window = std::move(window);
}

}  // namespace engine
