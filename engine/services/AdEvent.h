#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of handlers an advert calls on one of its events. Handlers added or removed while the event is
/// being delivered take effect at the next delivery.
template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; the number returned removes it again.
  int Add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  int operator+=(Handler handler) { return Add(std::move(handler)); }
  void Remove(int id) {
    for (size_t i = 0; i < handlers_.size(); ++i)
      if (handlers_[i].first == id) {
        handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  void operator-=(int id) { Remove(id); }
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }

  /// Calls every handler, in the order they were added (the SDK side of the event).
  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) h.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine
