#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/ui/SpriteAnimationClip.h"

namespace engine {

class Sprite;

/// Plays named clips of frames on the sprite of its object, in game time (so it holds still at time scale
/// 0). Stepped at the animation step of the frame; a clip started during frame N shows its first frame at
/// once and first advances in frame N + 1.
class SpriteAnimator : public Behaviour {
 public:
  SpriteAnimator() = default;
  SpriteAnimator(const SpriteAnimator&) = default;
  ~SpriteAnimator() override;

  std::vector<SpriteAnimationClip> clips;
  /// Played when the object starts, with `playAutomatically`; empty: the first clip.
  std::string defaultClip;
  bool playAutomatically = false;

  /// Starts the clip from its first frame, unless it is already playing (then it goes on). An unknown name
  /// is logged and changes nothing.
  void Play(const std::string& clip);
  /// The default clip.
  void PlayDefault();
  /// Holds the frame it is on.
  void Stop();
  bool isPlaying() const { return live_.playing; }
  /// The clip playing or last played; empty before any.
  std::string_view currentClip() const;
  /// Index of the frame shown in the current clip.
  int frameIndex() const { return live_.frame; }
  /// The texture name shown; empty before any clip.
  std::string_view currentFrame() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The animation step: advances by this frame's game time.
  void Step(float deltaTime);

 private:
  void Show();
  // Run-time state: a copy starts it afresh.
  struct Live {
    int clip = -1;
    int frame = 0;
    double elapsed = 0;
    bool playing = false;
    int64_t startedFrame = -1;
    Ref<Sprite> sprite;
    bool listed = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
