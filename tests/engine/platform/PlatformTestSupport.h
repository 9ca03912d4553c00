/*
 * Gives the platform tests a throwaway folder, a record of the log and small file helpers. TempDir
 * and LogCapture set things up when constructed and undo them when destroyed, so a test only has
 * to keep them in scope, and neither can be copied. The file helpers work in binary, which lets
 * tests compare contents byte for byte.
 */
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"

namespace engine::testing {

/// A fresh folder under the system temp folder, removed with everything in it (made writable first).
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X's in place, so it needs a writable string. If it fails the process
    // ends, as going on would leave a test without a folder of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "riverbound-platform-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    // Errors go into a code instead of being thrown, since this runs in a destructor.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      // Done before the next increment enters the folder, so one that a test has locked can still
      // be listed and emptied.
      if (it->is_directory(ec)) chmod(it->path().c_str(), 0755);
    }
    chmod(path_.c_str(), 0755);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Collects every log line while it lives, and keeps stderr quiet meanwhile.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture() {
    Debug::SetQuiet(true);
    // The callback holds this object's address, so the object must not move or go away before the
    // destructor removes the listener.
    id_ = Debug::AddListener([this](LogLevel level, std::string_view text) {
      // The view may not outlive the call, so the text is copied.
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() {
    Debug::RemoveListener(id_);
    // Quiet is switched off here, not put back to an earlier value, so it is off once a capture
    // ends.
    Debug::SetQuiet(false);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Of(LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& line : lines_) {
      if (line.level == level) out.push_back(line.text);
    }
    return out;
  }
  const std::vector<Line>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  int id_ = 0;
  std::vector<Line> lines_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, without an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// The files of `dir` whose name starts with `prefix`, sorted.
inline std::vector<std::string> FilesStartingWith(const std::filesystem::path& dir, std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  // The directory lists its entries in no set order. Sorting makes two listings comparable and
  // puts a name ahead of the same name with a suffix such as -wal.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine::testing
