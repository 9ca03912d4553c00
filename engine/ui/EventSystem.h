#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Behaviour;
class Camera;
class GameObject;

/// Turns input into widget events at step 1 of the frame: polls the input source, finds what each press
/// lands on (the topmost of the canvas widgets and the collider-hit objects under it) and sends it the
/// press; the pressing pointer then belongs to that object until it is released (drags go to it, the release
/// goes to it, and a release over the same object is a click). Also gives the focused text field the
/// keyboard, and steps sprite animators at the animation step. While a full-screen advert is up it takes
/// every press (its close mark closes it), and the back key closes it.
class EventSystem : public Subsystem {
 public:
  /// `headless`: input comes from a ScriptedInput (tests, replays); otherwise the player installs its own
  /// source.
  explicit EventSystem(bool headless);

  void OnInput() override;
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

  /// What a press at `screenPoint` would land on.
  struct Hit {
    GameObject* object = nullptr;  ///< none: nothing is there
    Camera* camera = nullptr;      ///< the camera that draws it; none for an overlay widget
    Vector3 worldPosition;
    float distance = 0;
  };
  /// The topmost target at a screen point: overlay canvases first (highest sorting order, then the later
  /// in the hierarchy), then what the cameras draw (highest depth first; nearer first within one camera).
  Hit Raycast(Vector2 screenPoint);

  /// Where a tap on the object lands: the centre of its widget's rectangle, or the centre of its collider as
  /// the camera that draws it sees it. None when it has neither, or no camera draws it.
  static std::optional<Vector2> ScreenPointOf(const GameObject& obj);
  /// The rectangle the object covers on the screen: its widget's, or its collider's box as the camera that
  /// draws it sees it. None as for ScreenPointOf, or when part of the box lies behind the camera.
  static std::optional<Rect> ScreenRectOf(const GameObject& obj);
  /// The enabled camera with the highest depth that draws `layer` to the screen; none when there is none.
  static Camera* DrawingCamera(int layer);

  /// Is this pointer holding something pressed?
  bool IsPointerCaptured(int pointerId) const;
  /// A press of this frame went to a full-screen advert (and so to nothing of the game's).
  bool advertTookAPress() const { return advertTookAPress_; }
  /// The back key of this frame closed a full-screen advert (and so should go no further in the interface).
  bool advertTookTheBackKey() const { return advertTookTheBackKey_; }

 private:
  struct Capture {
    int pointerId = 0;
    Ref<GameObject> press, click, drag;
    Ref<Camera> camera;
    Vector2 pressPosition, lastPosition;
  };
  struct Candidate;

  void PointerDown(const InputEvent& e);
  void PointerMove(const InputEvent& e);
  void PointerUp(const InputEvent& e, bool cancelled);
  Capture* FindCapture(int pointerId);
  template <typename Handler>
  GameObject* FindHandler(GameObject* from) const;
  template <typename Handler, typename Fn>
  void Execute(GameObject* target, Fn&& fn);

  std::vector<Capture> captures_;
  bool advertTookAPress_ = false;
  bool advertTookTheBackKey_ = false;
  std::vector<Ref<Behaviour>> scratch_;
  std::vector<Camera*> cameras_;
};

}  // namespace engine
