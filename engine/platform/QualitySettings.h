#pragma once

namespace engine {

/// Rendering quality the game asks for; the renderer reads these when it presents a frame.
class QualitySettings {
 public:
  /// 0: no vertical sync; 1: wait for every vertical blank; 2: every second one.
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static void Reset();

 private:
  static inline int vSyncCount_ = 1;
};

}  // namespace engine
