#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class GameObject;

/// The playback of one clip inside an Animation: its speed, time and wrap mode. Reach it with
/// `animation["name"]`. A negative speed plays backwards; started from a stop it begins at the end.
/// For looping and ping-pong clips `time` keeps growing past the length (normalizedTime past 1), as the
/// number of passes so far.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

  const std::string& name() const { return name_; }
  const AnimationClip* clip() const { return clip_.get(); }
  const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
  float length() const { return clip_ ? clip_->length : 0.0f; }
  /// Playing: advanced by its Animation every frame.
  bool enabled() const { return playing_; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void SetNormalizedTime(float t) { time = t * length(); }

  float speed = 1;
  float time = 0;
  float weight = 1;
  /// Default: the Animation's wrap mode, and Once if that is Default too.
  WrapMode wrapMode = WrapMode::Default;

 private:
  friend class Animation;
  // The curves of the clip grouped by target, found once per Play rather than every frame.
  struct Target {
    std::string path;
    Ref<GameObject> object;
    int curve[10];  // index into clip->curves per AnimatedProperty, -1 when not animated
  };
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Target> targets_;
  bool playing_ = false;
  bool fresh_ = false;  // started and not stepped yet: the start time is still to be fixed and included
};

}  // namespace engine
