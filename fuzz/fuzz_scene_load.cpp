// libFuzzer target: a scene text loaded with its includes, not run.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AbortIfBroken(
      fuzz::LoadScene(fuzz::TargetWorld(), std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
