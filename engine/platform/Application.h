#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether the network can be reached, and how.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The running app: frame-rate target, quitting, network reachability, opening web addresses, and what the
/// app is and runs on. The runtime tells it whether the run is headless and how to end the frame loop.
class Application {
 public:
  /// Frames per second the player aims for; -1 leaves it to the display (vertical sync or flat out).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  /// Asks the frame loop to end after this frame; logged when no loop has installed a way to end.
  static void Quit();
  /// Installed by the runtime: how Quit ends the frame loop.
  static void SetQuitHandler(std::function<void()> handler);

  /// NotReachable when forced offline or when no network interface but loopback is up; carrier data when the
  /// only ones up are mobile-broadband links; else the local network. Asked of the system at each call,
  /// unless RIVERBOUND_NETWORK is "none", "lan" or "carrier" (the test runs set it, so that whether an advert
  /// or the rate prompt comes up does not depend on the machine's network).
  static NetworkReachability internetReachability();
  /// Forces NotReachable (the player's --offline switch) or lifts that.
  static void SetOffline(bool offline);
  /// Reports this reachability instead of the machine's (none: the machine's again), unless forced offline;
  /// for tests that need a network whatever machine they run on.
  static void SimulateReachability(std::optional<NetworkReachability> reachability);
  /// Whether that switch is on.
  static bool offline();

  /// Opens an http or https address in the desktop's browser with `xdg-open`, run directly (no shell).
  /// Anything else (another scheme, spaces, quotes, shell metacharacters) is refused with a warning. Headless
  /// runs only log the address. Returns whether the address was accepted.
  static bool OpenURL(std::string_view url);
  /// Whether `url` is an address OpenURL would open.
  static bool IsOpenableURL(std::string_view url);
  /// The program OpenURL runs (found on PATH); "xdg-open" unless changed.
  static void SetOpenCommand(std::string program);
  /// How many times OpenURL started the program since the last reset.
  static int launchCount();

  /// A headless run opens nothing and vibrates nothing; the runtime sets this. Headless until told otherwise.
  static bool isHeadless();
  static void SetHeadless(bool headless);

  /// "Linux" (the platform the player runs on).
  static std::string_view platform();
  /// The game's version ("0.1.0").
  static std::string_view version();

  /// Back to the start-up values (keeps the headless setting and the quit handler).
  static void Reset();
};

}  // namespace engine
