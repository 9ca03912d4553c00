/*
 * Keeps distinct reset functions and runs them in registration order.
 */
#include "engine/core/Singletons.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<void (*)()>& Resets() {
  // Built on first use, so static initialisers can register.
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

void Singletons::OnReset(void (*reset)()) {
  auto& r = Resets();
  if (std::find(r.begin(), r.end(), reset) == r.end()) r.push_back(reset);
}

void Singletons::ResetAll() {
  // A reset must not register another: growth would invalidate this iteration.
  for (auto* reset : Resets()) reset();
}

}  // namespace engine
