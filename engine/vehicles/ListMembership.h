#pragma once
#include <vector>

namespace engine {

/// Membership of a component in a class-wide list, in O(1) both ways: the member keeps its own place in the
/// list
/// (`index`, -1 while out). Leaving swaps the last member into the freed place, so the order of the rest
/// changes, which nothing relies on.
template <typename T>
void JoinList(std::vector<T*>& list, T* member, int& index) {
  if (index >= 0) return;
  index = static_cast<int>(list.size());
  list.push_back(member);
}

/// `indexOf` reads a member's place, so the member swapped in can be told where it now stands. A stale place
/// (the list was cleared meanwhile) is only forgotten.
template <typename T, typename IndexOf>
void LeaveList(std::vector<T*>& list, T* member, int& index, IndexOf indexOf) {
  const auto i = static_cast<size_t>(index);
  if (index >= 0 && i < list.size() && list[i] == member) {
    list[i] = list.back();
    indexOf(*list[i]) = index;
    list.pop_back();
  }
  index = -1;
}

}  // namespace engine
