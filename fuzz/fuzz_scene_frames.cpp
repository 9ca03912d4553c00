// libFuzzer target: a scene text loaded as the running scene and run for three frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzInputs.h"
#include "game/register.h"

namespace {
// One world for the whole run, made on first use and never torn down (the fuzzer ends the process).
engine::TestWorld& World() {
  static auto* world = new engine::TestWorld(game::Register);
  return *world;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::AbortIfBroken(fuzz::RunScene(World(), std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
