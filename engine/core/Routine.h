#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// Identifies a started routine, for StopCoroutine. 0 is none.
using RoutineId = uint64_t;

/// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind : uint8_t { None, Seconds, NextFrame, EndOfFrame, Until, Child };
  Kind kind = Kind::None;
  double until = 0;                 // game time, for Seconds
  int64_t frame = 0;                // the frame in which the routine suspended
  std::function<bool()> predicate;  // for Until
  std::coroutine_handle<> child;    // for Child: a nested routine run to its end first
};

/// A resumable sequence owned by a behaviour: a C++20 coroutine that waits with `co_await WaitForSeconds(s)`,
/// `NextFrame()`, `WaitForEndOfFrame()`, `WaitUntil(pred)` or another `Routine`.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  /// Awaiting a routine runs it as a nested step; the outer routine goes on when it has ended.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle handle_;
};

namespace detail {
int64_t CurrentFrame();
double CurrentGameTime();
}  // namespace detail

/// Waits this many seconds of game time (never less than one frame).
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Seconds;
    w.until = detail::CurrentGameTime() + seconds;
    w.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

/// Waits until the routine step of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait.kind = RoutineWait::Kind::NextFrame;
    h.promise().wait.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

/// Waits until the end of this frame, after rendering.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait.kind = RoutineWait::Kind::EndOfFrame;
    h.promise().wait.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

/// Waits until the predicate holds, tested once a frame from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    w.frame = detail::CurrentFrame();
  }
  void await_resume() const noexcept {}
};

inline void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  auto& w = parent.promise().wait;
  w.kind = RoutineWait::Kind::Child;
  w.child = child;
  w.frame = detail::CurrentFrame();
}

}  // namespace engine
