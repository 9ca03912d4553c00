#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationState.h"

namespace engine {

/// Plays keyframed clips on its object and on the object's children: local position, rotation, scale and
/// activity, with linear steps between keys, and animation events that call methods by name on the
/// object's behaviours (SendMessage) each time playback passes them, in either direction. One clip plays at
/// a time: playing another stops the rest. Advanced in game time by the animation subsystem while enabled
/// on an active object; with `playAutomatically` the default clip starts over at every OnEnable.
class Animation : public Behaviour {
 public:
  Animation() = default;
  /// Copies the clips and settings; the copy's playback starts stopped.
  Animation(const Animation&) = default;
  ~Animation() override;

  void OnEnable() override;
  void OnDisable() override;

  bool playAutomatically = true;
  /// For clips whose own wrap mode is Default; Default here means Once.
  WrapMode wrapMode = WrapMode::Default;

  /// The clips, each under its own name.
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
  void SetClips(std::vector<std::shared_ptr<const AnimationClip>> clips);
  /// Adds a clip under `name` (the clip's own name when empty), replacing one of that name.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  /// The default clip: the one named by SetDefaultClip, else the first; null with no clips.
  const AnimationClip* clip() const;
  const std::string& defaultClipName() const { return defaultClip_; }
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  /// Plays the default clip.
  void Play() { Play(std::string_view{}); }
  /// Plays the clip of that name (the default one for an empty name) and stops every other. A clip that
  /// is already playing goes on from where it is; one that was stopped starts from its beginning (from its
  /// end at a negative speed). False, with a warning, when there is no such clip.
  bool Play(std::string_view name);
  /// Blending is not modelled: the same as Play.
  bool CrossFade(std::string_view name, float /*fadeLength*/ = 0.3f) { return Play(name); }
  /// Stops every clip and puts its time back to 0 (the objects keep their current pose).
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  /// Applies the playing clips' poses at their current times now, without advancing.
  void Sample();

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  /// The state of a clip; null when there is none of that name.
  AnimationState* GetState(std::string_view name);
  /// The state of a clip. For a name with no clip this warns once and gives a spare state that changes
  /// nothing, so a script's settings on it are harmless.
  AnimationState& operator[](std::string_view name);

  /// Advances the playing clip by `deltaTime` seconds of game time, firing the events passed and applying
  /// the pose. Called by the animation subsystem.
  void Step(float deltaTime);

 private:
  void Advance(AnimationState& s, float dt);
  void FireEvents(AnimationState& s, double from, double to, bool includeStart, bool bounded);
  void Apply(AnimationState& s, float clipTime);
  void Bind(AnimationState& s);
  void RebuildStates();
  float ClipTime(const AnimationState& s, double time) const;
  WrapMode EffectiveWrap(const AnimationState& s) const;
  AnimationState* DefaultState() const;

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::vector<std::string> clipNames_;
  std::string defaultClip_;
  // One playback state per clip. A copy has its own state for each clip, stopped at the start.
  struct States : std::vector<std::unique_ptr<AnimationState>> {
    States() = default;
    States(const States& other);
    States& operator=(const States&) = delete;
  };
  States states_;
  // Run-time state: a copy starts it afresh.
  struct Live {
    std::unique_ptr<AnimationState> spare;
    std::vector<std::string> warned;
    uint64_t serial = 0;  // changes at every Play, Stop and Rewind, so an event's effects can be noticed
    int place = -1;       // where it stands in its live list, -1 while out
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
