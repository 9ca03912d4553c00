#pragma once

namespace engine {

/// Holds a component's run-time state (its place in the engine's lists, what it found at Start, what is
/// under way) so that the component's copy constructor can be the default one: a copy of the component
/// copies its settings and starts this state afresh, as a new component has it.
///
///   struct Live { bool listed = false; Ref<Rigidbody> body; };
///   ResetOnCopy<Live> live_;
template <typename State>
struct ResetOnCopy : State {
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) : State() {}
  ResetOnCopy& operator=(const ResetOnCopy&) = delete;
  ~ResetOnCopy() = default;
};

}  // namespace engine
