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

/// A list of live components that is safe to change while it is walked: removal leaves a hole that is
/// closed once the walk ends; items added during a walk are not visited by it.
template <typename T>
class LiveList {
 public:
  void Add(T* item) { items_.push_back(item); }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    if (walking_ > 0) {
      *it = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
  }
  /// Calls `fn` for each item present when the walk began and still present.
  template <typename Fn>
  void ForEach(Fn&& fn) {
    ++walking_;
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
      if (T* item = items_[i]) fn(item);
    if (--walking_ == 0 && holes_) {
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      holes_ = false;
    }
  }
  /// The items, with null holes while a walk is under way.
  const std::vector<T*>& items() const { return items_; }
  void Clear() { items_.clear(); }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool holes_ = false;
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
