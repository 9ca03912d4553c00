#pragma once
#include "engine/tween/TweenArgs.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class GameObject;

/// What scripts tween with: move, rotate, scale or colour an object; pause, resume, stop or count its tweens.
///
/// A tween asked for during a frame takes its first step in the next one.
class Tween {
 public:
  /// Position targets, in world space unless `local()`. Move, rotate and scale requests with a colour key
  /// (`color`, `r`, `g`, `b`, `a`), and colour requests with a coordinate key, are refused with an error.
  static TweenHandle MoveTo(GameObject* obj, const TweenArgs& args);
  /// Euler angle targets in degrees, in world space unless `local()`.
  static TweenHandle RotateTo(GameObject* obj, const TweenArgs& args);
  /// Local scale targets.
  static TweenHandle ScaleTo(GameObject* obj, const TweenArgs& args);
  /// Colour targets (`color`, `r`, `g`, `b`, `a`, or `amount` for alpha) for the object's first ColorTarget
  /// component (its MeshRenderer or Image); without one the tween is dropped with a warning when it starts.
  static TweenHandle ColorTo(GameObject* obj, const TweenArgs& args);

  /// Holds every tween the object has now where it is; tweens asked for later start unpaused.
  static void Pause(GameObject* obj);
  /// Lets the object's paused tweens go on.
  static void Resume(GameObject* obj);
  /// Ends the object's tweens (all, or those of one kind) where they are, with no completion call.
  static void Stop(GameObject* obj);
  static void Stop(GameObject* obj, TweenKind kind);
  /// The object's tweens, counting those still waiting for their delay or their first step.
  static int Count(GameObject* obj);
  /// The object's started tween of that kind (to change its duration), or a handle that reads as gone.
  static TweenHandle Running(GameObject* obj, TweenKind kind);
};

}  // namespace engine
