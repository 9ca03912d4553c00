/*
 * Works out which controls could be pressed on the screen as it stands, and moves a focus among
 * them by keys, pad or script. Refresh chooses the group and fills `candidates_` with its
 * pressable controls and their press points. Move searches that list, so OnInput refreshes it
 * before reading the keys. Confirm holds the control it pressed in `pressing_`, apart from the
 * focus, until the release. `settled_` tells whether the focus still follows the start control,
 * and `markShown_` whether its mark is wanted.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiWorld.h"

namespace engine {

namespace {

// The next control that way is the one with the least distance along the way plus twice the distance across
// it; one off to the side by more than twice its distance along (over about 63 degrees) is not that way.
constexpr float kAcrossWeight = 2.0f;
constexpr float kWidestSlant = 2.0f;

// The first component found decides alone: a disabled SpriteButton makes the object unusable even
// if it also has an interactable Button. PressUp looks in the same order, so the two must stay in
// step.
bool Usable(const GameObject& obj) {
  if (const auto* b = obj.GetComponent<SpriteButton>()) return b->isActiveAndEnabled();
  if (const auto* b = obj.GetComponent<Button>()) return b->IsInteractable();
  if (const auto* t = obj.GetComponent<Toggle>()) return t->IsInteractable();
  return false;
}

// The point a finger would press, when the control can be pressed there now.
std::optional<Vector2> PressPoint(const GameObject& obj) {
  if (!obj.activeInHierarchy() || !Usable(obj)) return std::nullopt;
  // A full-screen advert takes every press.
  if (const AdNetwork* ads = AdNetwork::Current(); ads && ads->fullScreenOverlay()) return std::nullopt;
  const std::optional<Vector2> point = EventSystem::ScreenPointOf(obj);
  if (!point || point->x < 0 || point->y < 0 || point->x >= static_cast<float>(Screen::width()) ||
      point->y >= static_cast<float>(Screen::height()))
    return std::nullopt;
  Engine* engine = Engine::CurrentOrNull();
  auto* events = engine ? engine->GetSubsystem<EventSystem>() : nullptr;
  if (!events) return std::nullopt;
  // A hit on a child counts, such as a label lying over its button, so the walk goes up from what
  // was hit. Reaching the root without meeting the control means something else covers it.
  for (const GameObject* o = events->Raycast(*point).object; o; o = o->parentObject())
    if (o == &obj) return point;
  return std::nullopt;
}

void PressDown(GameObject& obj) {
  if (auto* b = obj.GetComponent<SpriteButton>(); b && b->isActiveAndEnabled()) b->onPress.Invoke();
}

// A SpriteButton gets its release even without a click, while a Button or Toggle acts on the click
// alone, which is why PressDown does nothing for those two.
void PressUp(GameObject& obj, bool click) {
  if (auto* b = obj.GetComponent<SpriteButton>()) {
    if (!b->isActiveAndEnabled()) return;
    b->onRelease.Invoke();
    if (click) b->onClick.Invoke();
  } else if (auto* button = obj.GetComponent<Button>()) {
    if (click) button->Press();
  } else if (auto* toggle = obj.GetComponent<Toggle>()) {
    if (click && toggle->IsInteractable()) toggle->SetIsOn(!toggle->isOn());
  }
}

Vector2 Unit(FocusNavigator::Direction d) {
  switch (d) {
    case FocusNavigator::Direction::Up:
      return {0, 1};
    case FocusNavigator::Direction::Down:
      return {0, -1};
    case FocusNavigator::Direction::Left:
      return {-1, 0};
    case FocusNavigator::Direction::Right:
      break;
  }
  return {1, 0};
}

}  // namespace

bool FocusNavigator::Pressable(const GameObject& control) {
  return PressPoint(control).has_value();
}

void FocusNavigator::OnInput() {
  // The mouse is looked at first, so a key used in the same frame as a mouse movement still brings
  // the mark back.
  WatchMouse();
  Refresh();
  if (readsKeys_) ReadKeys();
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  // The back key that closed an advert has done its work.
  Engine* engine = Engine::CurrentOrNull();
  const auto* events = engine ? engine->GetSubsystem<EventSystem>() : nullptr;
  if (!events || !events->advertTookTheBackKey()) Back();
}

void FocusNavigator::OnEndOfFrame() {
  Refresh();
}

void FocusNavigator::WatchMouse() {
  const Vector3 at = Input::mousePosition();
  // The first position ever read has nothing to be compared with and does not count as movement.
  if (mouseAt_ && !(*mouseAt_ == at)) markShown_ = false;
  mouseAt_ = at;
  for (const InputEvent& e : Input::pointerEvents())
    if (e.kind == InputEvent::Kind::PointerDown) markShown_ = false;
}

void FocusNavigator::Gather(const FocusGroup& group, std::vector<Candidate>& out) {
  out.clear();
  group.Controls(controls_);
  for (GameObject* obj : controls_)
    if (const std::optional<Vector2> point = PressPoint(*obj)) out.push_back({obj, *point});
}

void FocusNavigator::Refresh() {
  FocusGroup* best = nullptr;
  candidates_.clear();
  UiWorld::focusGroups().ForEach([&](FocusGroup* g) {
    // Only a group with a pressable control becomes `best`, so a dialog of priority 5 with nothing
    // to press leaves the focus to a screen of priority 0. An equal priority passes this test,
    // which lets the later group win.
    if (!g->isActiveAndEnabled() || (best && g->priority < best->priority)) return;
    Gather(*g, scratch_);
    if (scratch_.empty()) return;
    best = g;
    candidates_.swap(scratch_);
  });
  if (!best) {
    group_ = nullptr;
    focused_ = nullptr;
    return;
  }
  // Losing the focused control, because it was covered or switched off, counts as a fresh start
  // even within the same group.
  if (best != group_.get() || !Find(focused_.get())) {
    group_ = best;
    settled_ = false;
  }
  // Repeated on each refresh until the player acts, so a start control that becomes pressable late
  // still gets the focus.
  if (!settled_) focused_ = StartOf(*best);
}

GameObject* FocusNavigator::StartOf(const FocusGroup& group) const {
  for (const Ref<GameObject>& s : group.start)
    if (const Candidate* c = Find(s.get())) return c->object;
  return candidates_.empty() ? nullptr : candidates_.front().object;
}

const FocusNavigator::Candidate* FocusNavigator::Find(const GameObject* obj) const {
  if (!obj) return nullptr;
  for (const Candidate& c : candidates_)
    if (c.object == obj) return &c;
  return nullptr;
}

void FocusNavigator::ReadKeys() {
  using D = Direction;
  auto pressed = [](KeyCode key, PadButton button) {
    return Input::GetKeyDown(key) || Input::GetPadButtonDown(button);
  };
  if (pressed(KeyCode::UpArrow, PadButton::DPadUp)) Move(D::Up);
  if (pressed(KeyCode::DownArrow, PadButton::DPadDown)) Move(D::Down);
  if (pressed(KeyCode::LeftArrow, PadButton::DPadLeft)) Move(D::Left);
  if (pressed(KeyCode::RightArrow, PadButton::DPadRight)) Move(D::Right);
  // The stick moves the focus when its step changes, not while it is held: readings of 0.6, 0.8,
  // 0.3 and 0.7 give a move, nothing, a return to 0, and a second move.
  auto step = [](float v) { return v > kStickStep ? 1 : v < -kStickStep ? -1 : 0; };
  if (const int x = step(Input::GetPadAxis(PadAxis::LeftX)); x != stickX_) {
    stickX_ = x;
    if (x != 0) Move(x > 0 ? D::Right : D::Left);
  }
  if (const int y = step(Input::GetPadAxis(PadAxis::LeftY)); y != stickY_) {
    stickY_ = y;
    if (y != 0) Move(y > 0 ? D::Up : D::Down);
  }
  if (pressed(KeyCode::Return, PadButton::A) || Input::GetKeyDown(KeyCode::KeypadEnter)) Confirm(true);
  // Tested after the press, so a key that goes down and up within one frame gives both halves.
  if (pressing_ && (Input::GetKeyUp(KeyCode::Return) || Input::GetKeyUp(KeyCode::KeypadEnter) ||
                    Input::GetPadButtonUp(PadButton::A)))
    Confirm(false);
}

void FocusNavigator::Move(Direction direction) {
  const Candidate* from = Find(focused_.get());
  if (!from) return;
  settled_ = true;
  // The first arrow after the mouse was used only shows where the focus is.
  if (!markShown_) {
    markShown_ = true;
    return;
  }
  const FocusGroup* g = group_.get();
  if (g && g->navigation == FocusNavigation::Order) {
    const auto n = static_cast<std::ptrdiff_t>(candidates_.size());
    const std::ptrdiff_t at = from - candidates_.data();
    const bool forward = direction == Direction::Right || direction == Direction::Down;
    // Adding n - 1 steps back without a negative remainder: of 4 controls, back from 0 gives (0 +
    // 3) % 4 = 3, and forward from 3 gives 0.
    focused_ = candidates_[static_cast<size_t>((at + (forward ? 1 : n - 1)) % n)].object;
    return;
  }
  const Vector2 d = Unit(direction);
  const Candidate* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  for (const Candidate& c : candidates_) {
    if (&c == from) continue;
    const Vector2 v = c.point - from->point;
    // `along` is the offset projected on the direction, `across` the sideways part. Going right,
    // an offset of (100, 30) scores 100 + 2 * 30 = 160 and beats (80, 60) with 200, though the
    // latter is slightly nearer in a straight line. An offset of (40, 90) is refused, as 90
    // exceeds 2 * 40.
    const float along = v.x * d.x + v.y * d.y;
    if (along < 1) continue;
    const float across = std::fabs(v.x * d.y - v.y * d.x);
    if (across > kWidestSlant * along) continue;
    const float score = along + kAcrossWeight * across;
    if (score < bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  if (best) focused_ = best->object;
}

void FocusNavigator::Confirm(bool down) {
  markShown_ = true;
  if (down) {
    GameObject* f = focused_.get();
    if (!f) return;
    settled_ = true;
    pressing_ = f;
    PressDown(*f);
    if (listener_) listener_(*f, true);
    return;
  }
  GameObject* p = pressing_.get();
  // Cleared before the callbacks run, so a handler that calls Confirm(false) itself cannot release
  // the control twice.
  pressing_ = nullptr;
  if (!p) return;
  // The release goes to the control that was pressed, even if the focus has moved since; it clicks
  // only if that control can still be pressed.
  PressUp(*p, Pressable(*p));
  if (listener_) listener_(*p, false);
}

void FocusNavigator::Back() {
  const FocusGroup* g = group_.get();
  GameObject* back = g ? g->back.get() : nullptr;
  // Checked once, before the press, so the click follows whatever the press callback changes. The
  // focus, the mark and the press listener are left out of it.
  if (!back || !Pressable(*back)) return;
  PressDown(*back);
  PressUp(*back, true);
}

std::optional<Rect> FocusNavigator::markRect() const {
  if (!markShown()) return std::nullopt;
  return EventSystem::ScreenRectOf(*focused_.get());
}

}  // namespace engine
