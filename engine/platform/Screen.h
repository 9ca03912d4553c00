#pragma once
#include <functional>

namespace engine {

/// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;     ///< Keep the display awake while the game runs.
  static constexpr int SystemSetting = -2;  ///< Leave it to the system.
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The game's screen: its size, full-screen state, orientation and sleep timeout. The player's window
/// installs a handler that applies size changes; without one the values are only kept.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  /// Asks for a new size and full-screen state; the window handler applies it.
  static void SetResolution(int width, int height, bool fullScreen = false);
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);

  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  /// Seconds before the display may sleep, or SleepTimeout::NeverSleep / SystemSetting.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);

  /// Installed by the player's window: called on every size or full-screen request.
  static void SetWindowHandler(std::function<void(int width, int height, bool fullScreen)> handler);
  /// The window reports the size it actually has (after a resize by the user), without calling the handler.
  static void ReportSize(int width, int height);

  /// Back to 1280 x 720 windowed, landscape, system sleep setting (keeps the handler).
  static void Reset();
};

}  // namespace engine
