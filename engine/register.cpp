#include "engine/register.h"

#include "engine/core/Registry.h"

namespace engine {

void Register(Registry& r) {
  (void)r;
}

}  // namespace engine
