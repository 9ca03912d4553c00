#include "engine/runtime.h"

#include "engine/core/Engine.h"

namespace engine {

void InstallRuntime(Engine& engine, const RuntimeOptions& options) {
  (void)engine;
  (void)options;
}

}  // namespace engine
