#include "engine/core/InvokeQueue.h"

#include <algorithm>

namespace engine {

namespace {

bool EarlierDue(const InvokeQueue::Key& a, const InvokeQueue::Key& b) {
  return a.due < b.due;
}

// A stable sort by due time into `keys`, using `scratch` as the second buffer: insertion sort of short runs,
// then merges of runs twice as long each pass. Stability keeps scheduling order among equal due times.
void SortByDue(std::vector<InvokeQueue::Key>& keys, std::vector<InvokeQueue::Key>& scratch) {
  const size_t n = keys.size();
  constexpr size_t kRun = 16;
  for (size_t begin = 0; begin < n; begin += kRun) {
    const size_t end = std::min(n, begin + kRun);
    for (size_t i = begin + 1; i < end; ++i) {
      const InvokeQueue::Key key = keys[i];
      size_t at = i;
      for (; at > begin && EarlierDue(key, keys[at - 1]); --at) keys[at] = keys[at - 1];
      keys[at] = key;
    }
  }
  if (n <= kRun) return;
  scratch.resize(n);
  for (size_t width = kRun; width < n; width *= 2) {
    for (size_t begin = 0; begin < n; begin += 2 * width) {
      const size_t mid = std::min(n, begin + width), end = std::min(n, begin + 2 * width);
      std::merge(
          keys.begin() + static_cast<std::ptrdiff_t>(begin), keys.begin() + static_cast<std::ptrdiff_t>(mid),
          keys.begin() + static_cast<std::ptrdiff_t>(mid), keys.begin() + static_cast<std::ptrdiff_t>(end),
          scratch.begin() + static_cast<std::ptrdiff_t>(begin), EarlierDue);
    }
    keys.swap(scratch);
  }
}

}  // namespace

void InvokeQueue::TakeDue(double time, std::vector<Key>& out) {
  out.clear();
  if (!AnyDueBy(time)) return;
  double earliest = std::numeric_limits<double>::infinity();
  size_t kept = 0;
  for (const Key& key : keys_) {
    if (key.due <= time) {
      out.push_back(key);
    } else {
      keys_[kept++] = key;
      earliest = std::min(earliest, key.due);
    }
  }
  keys_.resize(kept);
  earliest_ = earliest;
  SortByDue(out, scratch_);
}

}  // namespace engine
