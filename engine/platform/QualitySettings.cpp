/*
 * Holds the process-wide vertical sync count, clamped to 0..4, so 7 is kept as 4.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>

namespace engine {

int QualitySettings::vSyncCount() {
  return vSyncCount_;
}
void QualitySettings::SetVSyncCount(int count) {
  vSyncCount_ = std::clamp(count, 0, 4);
}
void QualitySettings::Reset() {
  vSyncCount_ = 1;
}

}  // namespace engine
