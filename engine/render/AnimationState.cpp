/*
 * Groups a clip's curves by path, giving one target per animated object; the objects themselves
 * stay null here.
 */
#include "engine/render/AnimationState.h"

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
  if (!clip_) return;
  for (size_t i = 0; i < clip_->curves.size(); ++i) {
    const auto& c = clip_->curves[i];
    Target* t = nullptr;
    for (Target& existing : targets_)
      if (existing.path == c.path) t = &existing;
    if (!t) {
      targets_.push_back(Target{c.path, nullptr, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}});
      t = &targets_.back();
    }
    // Stores the curve's index, so a later curve for the same path and property replaces the
    // earlier.
    t->curve[static_cast<int>(c.property)] = static_cast<int>(i);
  }
}

}  // namespace engine
