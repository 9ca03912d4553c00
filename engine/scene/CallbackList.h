#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Functions to call when something happens (a scene was loaded). One may add or remove others, or itself,
/// while being called: an added one is first called next time, a removed one is not called again.
template <typename... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  /// The id to remove it by.
  int Add(Callback callback) {
    entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(callback), false}));
    return nextId_++;
  }
  void Remove(int id) {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i]->id == id) {
        entries_[i]->removed = true;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  void Invoke(Args... args) {
    const auto calls = entries_;
    for (const auto& e : calls)
      if (!e->removed) e->callback(args...);
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    int id;
    Callback callback;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

}  // namespace engine
