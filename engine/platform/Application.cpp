/*
 * Keeps the application's process-wide settings and uses them to answer network queries and open
 * web addresses. The static methods share one AppState and take no lock, so calls from several
 * threads need ordering from outside. Reachability comes from the first source with an answer:
 * offline switch, simulated value, environment, then the system's interfaces. OpenURL passes the
 * address through IsOpenableURL, then logs it or spawns the opener and keeps its pid for a later
 * non-blocking wait.
 */
#include "engine/platform/Application.h"

#include <optional>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"

extern char** environ;

namespace engine {

namespace {
struct AppState {
  int targetFrameRate = -1;
  bool offline = false;
  // Empty means nothing is simulated; a held NotReachable is an answer in its own right.
  std::optional<NetworkReachability> simulated;
  bool headless = true;
  int launches = 0;
  std::string openCommand = "xdg-open";
  std::function<void()> quit;
  // Pids of started openers not yet collected; their order carries no meaning.
  std::vector<pid_t> children;
};
AppState& State() {
  static AppState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Polls each pid without blocking and drops those that ended, so they do not stay behind as
// zombies. A result of 0 means still running and keeps the entry.
void ReapChildren(AppState& s) {
  for (size_t i = 0; i < s.children.size();) {
    int status = 0;
    const pid_t r = waitpid(s.children[i], &status, WNOHANG);
    // ECHILD means the pid is not a child left to wait for, so keeping it would serve nothing.
    if (r == s.children[i] || (r < 0 && errno == ECHILD)) {
      // The last pid fills the gap and i stays put so that it is checked next: {7, 8, 9} with 7
      // finished becomes {9, 8}, and 9 is tried at index 0.
      s.children[i] = s.children.back();
      s.children.pop_back();
    } else {
      ++i;
    }
  }
}

bool IsMobileLink(std::string_view name) {
  for (std::string_view p : {"wwan", "ppp", "rmnet", "wwp"})
    if (name.starts_with(p)) return true;
  return false;
}
}  // namespace

int Application::targetFrameRate() {
  return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  // Zero and negatives collapse to -1, leaving readers one value for "no target": -30 stores -1,
  // 60 stays 60.
  State().targetFrameRate = fps <= 0 ? -1 : fps;
}

void Application::Quit() {
  // Calling an empty std::function throws, hence the test.
  if (State().quit)
    State().quit();
  else
    Debug::Log("Application.Quit: no frame loop to end");
}
void Application::SetQuitHandler(std::function<void()> handler) {
  State().quit = std::move(handler);
}

namespace {
// RIVERBOUND_NETWORK, when it names a reachability; anything else is said once and ignored.
std::optional<NetworkReachability> ReachabilityFromEnvironment() {
  const char* value = std::getenv("RIVERBOUND_NETWORK");
  if (!value || !*value) return std::nullopt;
  const std::string_view v(value);
  if (v == "none") return NetworkReachability::NotReachable;
  if (v == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (v == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  // Reachability may be asked often, so the warning is limited to one per process, even if the
  // value changes later.
  static bool said = false;
  if (!said) {
    said = true;
    Debug::LogWarning("RIVERBOUND_NETWORK='{}' is not none, lan or carrier; the network interfaces decide",
                      v);
  }
  return std::nullopt;
}
}  // namespace

NetworkReachability Application::internetReachability() {
  if (State().offline) return NetworkReachability::NotReachable;
  if (State().simulated) return *State().simulated;
  if (const auto fromEnvironment = ReachabilityFromEnvironment()) return *fromEnvironment;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool lan = false, carrier = false;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // An entry may have no address, so the null test comes before the family is read. IFF_UP says
    // the interface is enabled and IFF_RUNNING that it is operational; both are needed.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
        !(a->ifa_flags & IFF_RUNNING))
      continue;
    const int family = a->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    (IsMobileLink(a->ifa_name) ? carrier : lan) = true;
  }
  freeifaddrs(list);
  // The local network wins when both kinds are up: wlan0 with wwan0 counts as local.
  if (lan) return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
  return NetworkReachability::NotReachable;
}

void Application::SimulateReachability(std::optional<NetworkReachability> reachability) {
  State().simulated = reachability;
}

void Application::SetOffline(bool offline) {
  State().offline = offline;
}
bool Application::offline() {
  return State().offline;
}

bool Application::IsOpenableURL(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    // The cast stops bytes from 0x80 up going negative where char is signed. Non-ASCII addresses
    // must therefore arrive already encoded. NUL is refused here too, before strchr, which would
    // match it against the terminator.
    if (u <= 0x20 || u >= 0x7f) return false;
    // No shell runs the address, but a browser hand-off script might; these never belong in our links.
    if (std::strchr("\"'`\\<>{}|^;$", c)) return false;
  }
  return true;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableURL(url)) {
    Debug::LogWarning("OpenURL refused '{}': only plain http and https addresses are opened", url);
    return false;
  }
  AppState& s = State();
  if (s.headless) {
    Debug::Log("OpenURL (headless, not opened): {}", url);
    return true;
  }
  std::string program = s.openCommand;
  // A string_view need not end in NUL and argv wants mutable pointers, so the address is copied.
  std::string address(url);
  std::vector<char*> argv{program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not through errno.
  const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    Debug::LogWarning("OpenURL could not start '{}': {}", program, std::strerror(err));
    return true;
  }
  ++s.launches;
  // Some openers wait for the browser, so the game never waits for them; finished ones are reaped later.
  s.children.push_back(pid);
  ReapChildren(s);
  return true;
}

void Application::SetOpenCommand(std::string program) {
  State().openCommand = std::move(program);
}
int Application::launchCount() {
  return State().launches;
}

bool Application::isHeadless() {
  return State().headless;
}
void Application::SetHeadless(bool headless) {
  State().headless = headless;
}

std::string_view Application::platform() {
  return "Linux";
}
std::string_view Application::version() {
  return RIVERBOUND_VERSION;
}

void Application::Reset() {
  AppState& s = State();
  s.targetFrameRate = -1;
  s.offline = false;
  s.simulated.reset();
  s.launches = 0;
  s.openCommand = "xdg-open";
  // Openers still running stay listed, so a later call can collect them.
  ReapChildren(s);
}

}  // namespace engine
