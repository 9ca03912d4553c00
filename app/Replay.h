#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ControlAction.h"
#include "app/ControlCatalog.h"

namespace app {

/// A recorded input script: reads it (JSON lines, or one JSON array of the same objects), checks its controls
/// against the scenes a run can reach and hands out each frame's actions in order, to whatever scene is
/// running when they fall due.
class Replay {
 public:
  /// The actions of `file`, sorted by frame (stable); empty with `error` naming the file and line when the
  /// file cannot be read, does not parse or holds a bad entry.
  static std::optional<Replay> Load(const std::filesystem::path& file, std::string& error);
  /// The same for text already read; `file` only names it in errors.
  static std::optional<Replay> Parse(std::string_view text, const std::string& file, std::string& error);

  /// Every control must be one that some scene of `catalog` has (a fixed control whose pieces exist, or an
  /// object with a button or toggle). False with `error` naming the first line that does not.
  bool CheckAgainst(const ControlCatalog& catalog, std::string& error) const;

  /// The actions due in `frame`, in file order; each is handed out once.
  template <typename Fn>
  void TakeDue(int64_t frame, Fn&& fn) {
    while (next_ < actions_.size() && actions_[next_].frame <= frame) fn(actions_[next_++]);
  }
  const std::vector<ControlAction>& actions() const { return actions_; }
  int64_t lastFrame() const { return actions_.empty() ? 0 : actions_.back().frame; }

 private:
  std::string file_;
  std::vector<ControlAction> actions_;
  size_t next_ = 0;
};

/// Writes the controls pressed in a run as JSON lines, one per press or release, flushed as they come.
class ReplayRecorder {
 public:
  /// False with `error` when the file cannot be opened for writing.
  bool Open(const std::filesystem::path& file, std::string& error);
  void Write(const ControlAction& action);
  bool isOpen() const { return out_.is_open(); }

 private:
  std::ofstream out_;
};

}  // namespace app
