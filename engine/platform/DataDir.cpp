/*
 * Chooses the folder for saved data and prepares a folder for writing. DefaultDataDir builds a
 * path from the environment or the account entry, while EnsureDir works on the disk and reports
 * failure as text.
 */
#include "engine/platform/DataDir.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// Unset, empty and relative values all give an empty path, so callers need one test before trying
// their next source.
std::filesystem::path AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  if (!path.is_absolute()) return {};
  return path;
}

std::filesystem::path HomeDir() {
  if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) return home;
  // Services and some sandboxes run with no HOME; the account's own entry still knows it.
  if (const passwd* entry = getpwuid(geteuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "riverbound";
  const std::filesystem::path home = HomeDir();
  // With no home known, the path is relative to the working directory.
  if (home.empty()) return std::filesystem::path("riverbound");
  return home / ".local" / "share" / "riverbound";
}

bool EnsureDir(const std::filesystem::path& dir, std::string& err) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    err = fmt::format("cannot create data folder '{}': {}", dir.string(), ec.message());
    return false;
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    err = fmt::format("data folder '{}' exists but is not a folder", dir.string());
    return false;
  }
  // Creating files in a folder takes search permission as well as write permission.
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    err = fmt::format("data folder '{}' is not writable: {}", dir.string(), std::strerror(errno));
    return false;
  }
  // Clears any message left from an earlier failed call.
  err.clear();
  return true;
}

}  // namespace engine
