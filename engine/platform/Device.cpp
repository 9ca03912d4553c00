/*
 * Keeps one process-wide count of vibration requests, which Reset zeroes.
 */
#include "engine/platform/Device.h"

namespace engine {

void Device::Vibrate() {
  ++vibrateCount_;
}
int Device::vibrateCount() {
  return vibrateCount_;
}
void Device::Reset() {
  vibrateCount_ = 0;
}

}  // namespace engine
