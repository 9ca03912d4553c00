#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/FocusGroup.h"

namespace engine {

/// Every screen worked without the mouse: at step 1, after the pointer routing, picks the focus group that
/// has the focus (FocusGroup), keeps a focus on one of its controls that a finger could press now (a
/// control covered by something else, switched off or off the screen is passed over, as the mouse would
/// find it) and works it from the keys and the pad: the arrows, the D-pad or the left stick move the focus,
/// Return, the keypad's Enter or the pad's A press the focused control as a finger would (down, then up and
/// click), and the back key (Escape, the pad's B) presses the group's back control. The focus starts on the
/// group's start control and follows it until the player moves it. A mark is drawn round the focused
/// control once the keys or the pad are used (a first arrow only shows it); moving or pressing the mouse
/// hides it again, so that a player with the mouse sees the screens as they are.
class FocusNavigator : public Subsystem {
 public:
  enum class Direction { Up, Down, Left, Right };
  /// Told of every press (true) and release (false) that the confirm key gives a control, for a recorder.
  using PressFn = std::function<void(GameObject& control, bool press)>;

  /// How far the left stick must go before it moves the focus (it must come back before it moves it again).
  static constexpr float kStickStep = 0.5f;

  void OnInput() override;
  /// Looks again at the end of the frame, so that a panel opened or closed in it has the focus at once.
  void OnEndOfFrame() override;

  /// Off: the arrows, the confirm key and the pad do nothing (a script drives); the back key still works.
  void SetReadsKeys(bool on) { readsKeys_ = on; }
  void SetPressListener(PressFn fn) { listener_ = std::move(fn); }

  /// The focused control, none when no group has a control to press.
  GameObject* focused() const { return focused_.get(); }
  FocusGroup* group() const { return group_.get(); }
  bool markShown() const { return markShown_ && focused(); }
  /// Where the mark goes round the focused control, in screen pixels from the bottom-left; none while it
  /// is hidden.
  std::optional<Rect> markRect() const;

  /// What the keys do, also for scripts. Move and Confirm act on the focus of the last step 1.
  void Move(Direction direction);
  /// Shows the mark where the focus is, as the first arrow does.
  void ShowMark() { markShown_ = true; }
  void Confirm(bool down);
  void Back();

  /// Whether a finger could press `control` now: it carries an enabled button or toggle that can be used,
  /// and a press at its place on the screen lands on it or on something below it in the hierarchy.
  static bool Pressable(const GameObject& control);

 private:
  struct Candidate {
    GameObject* object;
    Vector2 point;
  };
  void Refresh();
  void Gather(const FocusGroup& group, std::vector<Candidate>& out);
  GameObject* StartOf(const FocusGroup& group) const;
  const Candidate* Find(const GameObject* obj) const;
  void ReadKeys();
  void WatchMouse();

  bool readsKeys_ = true;
  PressFn listener_;
  Ref<FocusGroup> group_;
  Ref<GameObject> focused_;
  Ref<GameObject> pressing_;  // pressed by the confirm key, until it comes up
  bool settled_ = false;      // the player has moved or pressed since the group took the focus
  bool markShown_ = false;
  std::optional<Vector3> mouseAt_;
  int stickX_ = 0, stickY_ = 0;        // the left stick's last step, -1, 0 or 1
  std::vector<Candidate> candidates_;  // of the group with the focus, this frame
  std::vector<Candidate> scratch_;
  std::vector<GameObject*> controls_;
};

}  // namespace engine
