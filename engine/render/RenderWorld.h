#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class Light;
class ParticleSystem;
class Animation;
class TextMesh;

/// A list of live components that is safe to change while it is walked: removal leaves a hole (a null item),
/// and holes are closed once they are half the list and no walk is under way; items added during a walk are
/// not visited by it. Order is kept. A member that keeps its own place (Add and Remove with `place`) leaves
/// in constant time; one that does not is searched for.
template <typename T>
class LiveList {
 public:
  void Add(T* item) {
    items_.push_back(item);
    places_.push_back(nullptr);
  }
  /// Adds the item and keeps its place in `place`, updated whenever the list closes its holes.
  void Add(T* item, int& place) {
    place = static_cast<int>(items_.size());
    items_.push_back(item);
    places_.push_back(&place);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end()) RemoveAt(static_cast<size_t>(it - items_.begin()));
  }
  /// Removes an item added with its place, and sets the place to -1. A place that is out of date (the list
  /// was cleared meanwhile) is only forgotten.
  void Remove(T* item, int& place) {
    const auto at = static_cast<size_t>(place);
    if (place >= 0 && at < items_.size() && items_[at] == item) RemoveAt(at);
    place = -1;
  }
  /// Calls `fn` for each item present when the walk began and still present.
  template <typename Fn>
  void ForEach(Fn&& fn) {
    ++walking_;
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
      if (T* item = items_[i]) fn(item);
    if (--walking_ == 0) CloseHolesIfMany();
  }
  /// The items, with null holes.
  const std::vector<T*>& items() const { return items_; }
  void Clear() {
    items_.clear();
    places_.clear();
    holes_ = 0;
  }

 private:
  void RemoveAt(size_t at) {
    items_[at] = nullptr;
    places_[at] = nullptr;
    ++holes_;
    if (walking_ == 0) CloseHolesIfMany();
  }
  void CloseHolesIfMany() {
    if (holes_ == 0 || holes_ * 2 < items_.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i]) continue;
      items_[kept] = items_[i];
      places_[kept] = places_[i];
      if (places_[kept]) *places_[kept] = static_cast<int>(kept);
      ++kept;
    }
    items_.resize(kept);
    places_.resize(kept);
    holes_ = 0;
  }

  std::vector<T*> items_;
  std::vector<int*> places_;  // where each member keeps its place, null for one that keeps none
  int walking_ = 0;
  size_t holes_ = 0;
};

/// The enabled, active render and animation components, kept by the components themselves (they join at
/// OnEnable and leave at OnDisable or destruction), so no frame has to search the scene for them.
struct RenderWorld {
  static LiveList<Camera>& cameras();
  static LiveList<Renderer>& renderers();
  static LiveList<Light>& lights();
  static LiveList<ParticleSystem>& particleSystems();
  static LiveList<Animation>& animations();
  static LiveList<TextMesh>& textMeshes();
  /// Forgets every list (a fresh engine).
  static void Reset();
};

}  // namespace engine
