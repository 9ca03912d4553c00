#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

/// The keys of the pending delayed calls (when each is due and where the call itself is kept), in the order
/// they were scheduled. Every key due by a time is taken out in one go, ordered by due time and, among equal
/// times, by scheduling order: a frame's due calls cost one pass over the pending keys and a sort of the due
/// ones, with no ordering work at all while they are scheduled.
class InvokeQueue {
 public:
  struct Key {
    double due;
    uint32_t slot;
  };

  void Push(double due, uint32_t slot) {
    keys_.push_back(Key{due, slot});
    if (due < earliest_) earliest_ = due;
  }
  bool AnyDueBy(double time) const { return earliest_ <= time; }
  /// Moves every key due by `time` into `out` (which is cleared first), in calling order; the rest keep
  /// their order.
  void TakeDue(double time, std::vector<Key>& out);

  const std::vector<Key>& keys() const { return keys_; }
  size_t size() const { return keys_.size(); }

 private:
  std::vector<Key> keys_;     // in scheduling order
  std::vector<Key> scratch_;  // the merge sort's other buffer, kept to spare an allocation a frame
  double earliest_ = std::numeric_limits<double>::infinity();
};

}  // namespace engine
