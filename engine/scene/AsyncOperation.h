#pragma once
#include <algorithm>
#include <string>

namespace engine {

/// A scene load spread over several frames: how far it has come, whether it has ended, and why it failed.
class AsyncOperation {
 public:
  /// From 0 to 1; never falls; 1 once the load has ended (switched, or failed).
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  /// Why the load failed (the loader's message); empty while running and after a successful switch.
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

 private:
  friend class SceneManager;
  void Advance(float progress) { progress_ = std::max(progress_, std::min(progress, 1.0f)); }
  void Finish(std::string error) {
    error_ = std::move(error);
    progress_ = 1;
    done_ = true;
  }

  float progress_ = 0;
  bool done_ = false;
  std::string error_;
};

}  // namespace engine
