/*
 * Turns polled pointer events into handler calls on the object under the pointer, and passes typed
 * text to the focused input field. A press raycasts once and records a capture naming the objects
 * that will receive the later drag, release and click; moves and releases work from that capture,
 * so a pointer without one is ignored. Raycasting puts canvas graphics and collider targets
 * through a single ordering to find the topmost. Handlers may change the scene or the captures, so
 * targets are looked up again through their references around each call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColliderPicking.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/UiWorld.h"

namespace engine {

// One thing under the pointer, with what decides whether it is above another.
struct EventSystem::Candidate {
  Hit hit;
  bool overlay = false;
  float cameraDepth = 0;
  int cameraOrder = 0;  // place in the drawing order among cameras of equal depth
  int sortingOrder = 0;
};

namespace {

// Distances closer than this count as equal, so rounding doesn't override the sorting order of
// things on the same plane.
constexpr float kSameDistance = 1e-4f;

// Sibling indices from the scene root down to `obj`, the persistent set counting as after the scene.
void HierarchyPath(const GameObject* obj, std::vector<int>& path) {
  path.clear();
  for (const GameObject* o = obj; o; o = o->parentObject()) path.push_back(o->transform().GetSiblingIndex());
  Engine* engine = Engine::CurrentOrNull();
  // Added last but first after the reversal, so it outweighs every sibling index.
  path.push_back(engine && obj->scene() == &engine->persistentScene() ? 1 : 0);
  std::reverse(path.begin(), path.end());
}

// Later in hierarchy order is drawn later, so above; a child is above its parent.
bool LaterInHierarchy(const GameObject* a, const GameObject* b) {
  std::vector<int> pa, pb;
  HierarchyPath(a, pa);
  HierarchyPath(b, pb);
  // The arguments are swapped to ask whether `b` comes before `a`. A parent's path {0, 2} is a
  // prefix of its child's {0, 2, 1} and so compares as less, which puts the child above.
  return std::lexicographical_compare(pb.begin(), pb.end(), pa.begin(), pa.end());
}

// A camera that renders into a texture puts nothing on the screen itself, so a pointer can't hit
// anything through it.
bool DrawsToScreen(const Camera& c) {
  return c.targetTexture == nullptr;
}

// The interstitial or rewarded advert covering the screen, if one is up.
const AdOverlay* FullScreenAdvert() {
  const AdNetwork* network = AdNetwork::Current();
  return network ? network->fullScreenOverlay() : nullptr;
}

}  // namespace

EventSystem::EventSystem(bool headless) {
  Input::Reset();
  UiWorld::Reset();
  // Comes after the reset, so that the reset can't discard the scripted source.
  if (headless) Input::SetSource(std::make_unique<ScriptedInput>());
}

void EventSystem::OnInput() {
  // Polling comes first, since everything below reads this frame's events and keys.
  Input::Poll(Time::frameCount);
  // Both flags describe the current frame only.
  advertTookAPress_ = false;
  advertTookTheBackKey_ = false;
  const auto& events = Input::pointerEvents();
  for (size_t i = 0; i < events.size(); ++i) {
    // The event is copied and the list is indexed, so a handler that causes the list to change
    // leaves no dangling reference here.
    const InputEvent e = events[i];
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        PointerDown(e);
        break;
      case InputEvent::Kind::PointerMove:
        PointerMove(e);
        break;
      case InputEvent::Kind::PointerUp:
        PointerUp(e, false);
        break;
      case InputEvent::Kind::PointerCancel:
        PointerUp(e, true);
        break;
      default:
        break;
    }
  }
  // The back key closes a full-screen advert, as on a phone; the game still sees the key.
  if (Input::GetKeyDown(KeyCode::Escape))
    if (const AdOverlay* advert = FullScreenAdvert()) {
      advert->Close();
      advertTookTheBackKey_ = true;
    }
  // Runs after the pointer events, so a press that moved or dropped the focus this frame already
  // decides which field gets the text.
  if (InputField* field = UiWorld::focusedField().get())
    field->ProcessKeyboard(Input::inputString(), Input::GetKeyDown(KeyCode::Backspace),
                           Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
                               Input::GetKeyDown(KeyCode::Escape));
}

void EventSystem::OnAnimate(float deltaTime, float) {
  UiWorld::spriteAnimators().ForEach([deltaTime](SpriteAnimator* a) {
    if (a->isActiveAndEnabled()) a->Step(deltaTime);
  });
}

// Finds the topmost thing at a screen point. Every graphic and collider there becomes a candidate,
// and `consider` keeps the best so far; with none, the hit is empty.
EventSystem::Hit EventSystem::Raycast(Vector2 point) {
  std::optional<Candidate> best;
  auto consider = [&best](const Candidate& c) {
    if (!best) {
      best = c;
      return;
    }
    const Candidate& b = *best;
    bool above;
    // Each rule decides only when those before it tie: overlay, camera depth, camera order,
    // distance, sorting order, hierarchy. Two overlay graphics skip the camera rules. Under one
    // camera, a collider at distance 40 beats a canvas at 100 whatever the canvas's sorting order.
    if (c.overlay != b.overlay) {
      above = c.overlay;
    } else if (!c.overlay && c.cameraDepth != b.cameraDepth) {
      above = c.cameraDepth > b.cameraDepth;
    } else if (!c.overlay && c.cameraOrder != b.cameraOrder) {
      above = c.cameraOrder > b.cameraOrder;
    } else if (!c.overlay && std::fabs(c.hit.distance - b.hit.distance) > kSameDistance) {
      above = c.hit.distance < b.hit.distance;
    } else if (c.sortingOrder != b.sortingOrder) {
      above = c.sortingOrder > b.sortingOrder;
    } else {
      above = LaterInHierarchy(c.hit.object, b.hit.object);
    }
    if (above) best = c;
  };

  // A camera's index in this copy serves as its `cameraOrder`, for graphics and colliders alike,
  // so the two can be compared.
  cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
  auto orderOf = [this](const Camera* cam) {
    return static_cast<int>(std::find(cameras_.begin(), cameras_.end(), cam) - cameras_.begin());
  };

  UiWorld::graphics().ForEach([&](Graphic* g) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) return;
    const Canvas* canvas = g->canvas();
    const RectTransform* rt = g->rectTransform();
    if (!canvas || !rt || !canvas->isActiveAndEnabled()) return;
    if (!rt->screenRect().Contains(point)) return;
    Candidate c;
    c.hit.object = &g->gameObject();
    c.sortingOrder = canvas->sortingOrder;
    if (Camera* cam = canvas->drawingCamera()) {
      // A camera canvas shows only within its camera's part of the screen, so a point outside that
      // can't hit it.
      if (!cam->pixelRect().Contains(point)) return;
      c.hit.camera = cam;
      c.hit.distance = canvas->planeDistance;
      c.hit.worldPosition = cam->ScreenToWorldPoint(Vector3(point.x, point.y, canvas->planeDistance));
      c.cameraDepth = cam->depth;
      c.cameraOrder = orderOf(cam);
    } else {
      c.overlay = true;
    }
    consider(c);
  });

  // A collider seen by several cameras is considered once for each, and the ordering picks the
  // camera whose view of it is on top.
  for (size_t i = 0; i < cameras_.size(); ++i) {
    Camera* cam = cameras_[i];
    if (!DrawsToScreen(*cam) || !cam->pixelRect().Contains(point)) continue;
    const Ray ray = cam->ScreenPointToRay(Vector3(point.x, point.y, 0));
    UiWorld::colliderTargets().ForEach([&](Behaviour* target) {
      if (!target->isActiveAndEnabled()) return;
      GameObject& obj = target->gameObject();
      if (!cam->DrawsLayer(obj.layer())) return;
      const Collider* collider = obj.GetComponent<Collider>();
      float distance = 0;
      if (!collider || !ColliderPicking::Raycast(*collider, ray, distance)) return;
      // Beyond the far plane the object isn't drawn, so it can't be picked either.
      if (distance > cam->farClipPlane) return;
      Candidate c;
      c.hit = Hit{&obj, cam, ray.GetPoint(distance), distance};
      c.cameraDepth = cam->depth;
      c.cameraOrder = static_cast<int>(i);
      consider(c);
    });
  }
  return best ? best->hit : Hit{};
}

// Climbs from the object that was hit to the nearest one with an enabled handler of this type, so
// a press on a button's label reaches the button. A disabled handler doesn't stop the climb: a
// parent's handler can still take the event.
template <typename Handler>
GameObject* EventSystem::FindHandler(GameObject* from) const {
  for (GameObject* o = from; o; o = o->parentObject())
    for (const auto& c : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get());
          b && dynamic_cast<Handler*>(b) && b->isActiveAndEnabled())
        return o;
  return nullptr;
}

// Calls `fn` on each enabled handler of this type on `target`. They are gathered into `scratch_`
// before the first call, so the component list isn't being walked while handlers change it.
template <typename Handler, typename Fn>
void EventSystem::Execute(GameObject* target, Fn&& fn) {
  if (!target) return;
  // A handler may add, remove or destroy components; the others still get the event if they are alive.
  const size_t mark = scratch_.size();
  for (const auto& c : target->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<Handler*>(b)) scratch_.emplace_back(b);
  // Whether a handler is alive and enabled is checked just before its own call, because an earlier
  // handler may have changed that.
  for (size_t i = mark; i < scratch_.size(); ++i)
    if (Behaviour* b = scratch_[i].get(); b && b->isActiveAndEnabled()) fn(*dynamic_cast<Handler*>(b));
  // Cut back to the mark rather than cleared: a handler can cause another `Execute`, and the outer
  // one is still walking its entries below the mark.
  scratch_.resize(mark);
}

// The pointer is good only until `captures_` next gains or loses an entry, so don't hold it across
// handler calls.
EventSystem::Capture* EventSystem::FindCapture(int pointerId) {
  for (auto& c : captures_)
    if (c.pointerId == pointerId) return &c;
  return nullptr;
}

bool EventSystem::IsPointerCaptured(int pointerId) const {
  return std::any_of(captures_.begin(), captures_.end(),
                     [pointerId](const Capture& c) { return c.pointerId == pointerId; });
}

void EventSystem::PointerDown(const InputEvent& e) {
  // A second press with the same id means the release never came. The old press is cancelled
  // first, which keeps at most one capture per pointer.
  if (FindCapture(e.pointerId)) PointerUp(e, true);
  if (const AdOverlay* advert = FullScreenAdvert()) {
    // The advert covers the game, so the press is its own: on the close mark it closes the advert. Advert
    // rectangles run from the top-left corner, the pointer from the bottom-left.
    const Vector2 onAdvert(e.position.x, static_cast<float>(Screen::height()) - e.position.y);
    if (advert->closeMark().Contains(onAdvert)) advert->Close();
    // Returning without a capture also makes the later moves and release of this pointer do
    // nothing in the game.
    advertTookAPress_ = true;
    return;
  }
  const Hit hit = Raycast(e.position);

  if (InputField* field = UiWorld::focusedField().get()) {
    bool onField = false;
    // Climbs the parents, so a press on a child of the field, such as its text, keeps the focus. A
    // press on nothing drops it.
    for (const GameObject* o = hit.object; o && !onField; o = o->parentObject())
      onField = o == &field->gameObject();
    if (!onField) field->DeactivateInputField();
  }

  Capture cap;
  cap.pointerId = e.pointerId;
  cap.pressPosition = cap.lastPosition = e.position;
  cap.camera = hit.camera;
  GameObject* down = FindHandler<IPointerDownHandler>(hit.object);
  GameObject* click = FindHandler<IPointerClickHandler>(hit.object);
  // `press` receives the release. Without a press handler it falls back to the click target, so an
  // object handling only release and click still gets its release.
  cap.press = down ? down : click;
  cap.click = click;
  cap.drag = FindHandler<IDragHandler>(hit.object);
  // Stored before the handler runs, so that the pointer already counts as captured inside
  // `OnPointerDown`.
  captures_.push_back(cap);

  PointerEventData data;
  data.pointerId = e.pointerId;
  data.position = data.pressPosition = e.position;
  data.hitObject = hit.object;
  data.camera = hit.camera;
  data.worldPosition = hit.worldPosition;
  Execute<IPointerDownHandler>(down, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

// Moves the captured drag target, wherever the pointer is now. There is no raycast, so `hitObject`
// isn't filled in.
void EventSystem::PointerMove(const InputEvent& e) {
  Capture* cap = FindCapture(e.pointerId);
  if (!cap) return;
  PointerEventData data;
  data.pointerId = e.pointerId;
  data.position = e.position;
  data.delta = e.position - cap->lastPosition;
  data.pressPosition = cap->pressPosition;
  data.camera = cap->camera.get();
  // Updated even when nothing is dragged, and before the handler runs, since `cap` may be invalid
  // afterwards. Positions 10, 14 and 20 give deltas of 4 and 6.
  cap->lastPosition = e.position;
  GameObject* drag = cap->drag.get();
  if (!drag) return;
  Execute<IDragHandler>(drag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(const InputEvent& e, bool cancelled) {
  auto it = std::find_if(captures_.begin(), captures_.end(),
                         [&e](const Capture& c) { return c.pointerId == e.pointerId; });
  if (it == captures_.end()) return;
  // Copied and removed before any handler runs: handlers see the pointer as free, and changes they
  // make to `captures_` can't disturb this release.
  const Capture cap = *it;
  captures_.erase(it);

  PointerEventData data;
  data.pointerId = e.pointerId;
  data.position = e.position;
  data.delta = e.position - cap.lastPosition;
  data.pressPosition = cap.pressPosition;
  data.camera = cap.camera.get();
  Hit hit;
  if (!cancelled) {
    // Raycast before the release handler runs, so the click is judged by what was under the
    // pointer at release, not by what that handler moved.
    hit = Raycast(e.position);
    data.hitObject = hit.object;
    data.worldPosition = hit.worldPosition;
  }
  // Sent to the pressed object even when cancelled or released elsewhere, so that each press it
  // was told of also ends.
  Execute<IPointerUpHandler>(cap.press.get(), [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // Read only now, because the release handler may have destroyed the click target.
  GameObject* click = cap.click.get();
  if (cancelled || !click || !hit.object) return;
  // Compares the handling objects, not the ones hit: pressing a button's icon and releasing on its
  // label is still a click, while releasing on another button is not.
  if (FindHandler<IPointerClickHandler>(hit.object) != click) return;
  Execute<IPointerClickHandler>(click, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

// Gives a widget the centre of its screen rectangle, and any other object its collider's centre as
// seen by the last camera that draws its layer. It doesn't check whether something covers the
// point or whether it is on the screen.
std::optional<Vector2> EventSystem::ScreenPointOf(const GameObject& obj) {
  if (const RectTransform* rt = obj.GetComponent<RectTransform>(); rt && rt->canvas())
    return rt->screenRect().center();
  const Collider* collider = obj.GetComponent<Collider>();
  if (!collider) return std::nullopt;
  const Camera* cam = DrawingCamera(obj.layer());
  if (!cam) return std::nullopt;
  const Vector3 p = cam->WorldToScreenPoint(ColliderPicking::WorldCenter(*collider));
  // A point behind the camera has no meaningful screen position. Written this way round, the test
  // also rejects NaN.
  if (!(p.z > 0)) return std::nullopt;
  return Vector2(p.x, p.y);
}

std::optional<Rect> EventSystem::ScreenRectOf(const GameObject& obj) {
  if (const RectTransform* rt = obj.GetComponent<RectTransform>(); rt && rt->canvas())
    return rt->screenRect();
  const Collider* collider = obj.GetComponent<Collider>();
  if (!collider) return std::nullopt;
  const Camera* cam = DrawingCamera(obj.layer());
  if (!cam) return std::nullopt;
  Vector3 center, half;
  collider->LocalBox(center, half);
  // The bounds start inside out, so the first corner sets all four.
  float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` choose the side on each axis: 5 is binary 101, giving +x, -y and
    // +z.
    const Vector3 local(center.x + ((corner & 1) ? half.x : -half.x),
                        center.y + ((corner & 2) ? half.y : -half.y),
                        center.z + ((corner & 4) ? half.z : -half.z));
    const Vector3 p = cam->WorldToScreenPoint(collider->transform().TransformPoint(local));
    // One corner behind the camera is enough to give up, as its projection would spoil the bounds.
    if (!(p.z > 0)) return std::nullopt;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Searches from the back, so of several cameras that draw the layer to the screen, the last in the
// list wins.
Camera* EventSystem::DrawingCamera(int layer) {
  const auto& cams = Camera::allCameras();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if (DrawsToScreen(**it) && (*it)->DrawsLayer(layer)) return *it;
  return nullptr;
}

}  // namespace engine
