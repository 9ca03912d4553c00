#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;

namespace detail {

/// The frame's Start phase, shared by the engine that runs it and the objects whose sleeping children wake
/// during it (a level shown by the controller's Start): behaviours enabled while `join` is set start in the
/// running phase, with the rest of the scene, rather than in the next frame's.
struct StartPhase {
  std::vector<Ref<Behaviour>>* running = nullptr;  ///< the queue being run, while the phase runs
  bool join = false;
};
StartPhase& CurrentStartPhase();

/// Sets `join` for as long as it lives.
class JoinStartPhase {
 public:
  JoinStartPhase() : was_(CurrentStartPhase().join) { CurrentStartPhase().join = true; }
  ~JoinStartPhase() { CurrentStartPhase().join = was_; }
  JoinStartPhase(const JoinStartPhase&) = delete;
  JoinStartPhase& operator=(const JoinStartPhase&) = delete;

 private:
  bool was_;
};

}  // namespace detail
}  // namespace engine
