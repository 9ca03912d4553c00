/*
 * Sorts in two timed steps: the first records the names, leading character codes and objects of
 * the children of fromThis, the second moves the eligible ones under the named parent. Entry i of
 * each array describes the same child, so the sort only reorders indices.
 */
#include "game/ai/SortMyWayZee.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"

namespace game {

void SortMyWayZee::Start() {
  total_length = gameObject().transform().childCount();
  const auto n = static_cast<size_t>(total_length);
  array1.assign(n, {});
  array2.assign(n, 0);
  array3.assign(n, 0);
  array4.assign(n, 0);
  gameOBJS.assign(n, {});
  Invoke("sorter_alpha", 0.5f);
  Invoke("sorter_alpha_next2", 5);
}

void SortMyWayZee::sorter_alpha() {
  if (!fromThis) return;
  const engine::Transform& from = fromThis->transform();
  // Both bounds matter: the arrays were sized by this object's children, but the loop reads those
  // of fromThis.
  for (int i = 0; i < total_length && i < from.childCount(); ++i) {
    engine::GameObject& child = from.GetChild(i)->gameObject();
    const auto k = static_cast<size_t>(i);
    const std::string& name = child.name();
    array1[k] = name;
    // A name shorter than three characters reads as code 0 there, which is never sorted.
    array2[k] = name.size() > 0 ? static_cast<unsigned char>(name[0]) : 0;
    array3[k] = name.size() > 1 ? static_cast<unsigned char>(name[1]) : 0;
    array4[k] = name.size() > 2 ? static_cast<unsigned char>(name[2]) : 0;
    gameOBJS[k] = &child;
  }
}

void SortMyWayZee::sorter_alpha_next2() {
  engine::GameObject* parent = engine::GameObject::Find(NameOfParent);
  if (!parent) return;
  // With the defaults 60 and 125, letters pass while digits and spaces do not.
  auto inRange = [this](int c) { return c >= min_ACCII && c < max_ACCII; };
  std::vector<size_t> order;
  for (size_t m = 0; m < gameOBJS.size(); ++m)
    if (gameOBJS[m] && inRange(array2[m]) && inRange(array3[m]) && inRange(array4[m])) order.push_back(m);
  // Names with the same first three characters keep their recorded order.
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    if (array2[a] != array2[b]) return array2[a] < array2[b];
    if (array3[a] != array3[b]) return array3[a] < array3[b];
    return array4[a] < array4[b];
  });
  // Each child goes to the end in turn, so the sorted run follows the children already there.
  for (size_t m : order) {
    engine::Transform& t = gameOBJS[m]->transform();
    t.SetParent(&parent->transform());
    t.SetAsLastSibling();
  }
}

}  // namespace game
