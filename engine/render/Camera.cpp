/*
 * Keeps enabled cameras in RenderWorld's list and converts points between world, viewport and
 * screen space. The pixel rectangle is the base of it all: it gives the aspect, the aspect shapes
 * the projection, and the screen conversions scale by it. Screen conversions go by way of viewport
 * points, and z carries the distance in front of the camera through each step.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::~Camera() {
  RenderWorld::cameras().Remove(this, live_.place);
}

void Camera::OnEnable() {
  // A place of 0 or more means the camera is already listed, so enabling twice does not add it
  // twice.
  if (live_.place < 0) RenderWorld::cameras().Add(this, live_.place);
}

void Camera::OnDisable() {
  RenderWorld::cameras().Remove(this, live_.place);
}

// The returned vector is one static object refilled by each call, so calling this or main() while
// looping over an earlier result changes the list under the loop. Depths 1, 0, 1 come out as the
// second camera, the first, then the third.
const std::vector<Camera*>& Camera::allCameras() {
  static std::vector<Camera*> sorted;
  sorted.clear();
  // The list can hold null entries, which are skipped.
  for (Camera* c : RenderWorld::cameras().items()) {
    if (!c) continue;
    // Insertion keeps equal depths in enabling order and needs no scratch memory.
    auto at = sorted.end();
    while (at != sorted.begin() && (*(at - 1))->depth > c->depth) --at;
    sorted.insert(at, c);
  }
  return sorted;
}

Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

// Each edge is clamped on its own, so a rect hanging off the screen is cut rather than moved. On a
// 1920 by 1080 screen, a rect of (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080).
Rect Camera::pixelRect() const {
  const float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
  const float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
  const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

// At least 1, as is the height, so that aspect() never divides by zero for an empty rect.
int Camera::pixelWidth() const {
  return std::max(1, static_cast<int>(std::lround(pixelRect().width)));
}

int Camera::pixelHeight() const {
  return std::max(1, static_cast<int>(std::lround(pixelRect().height)));
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return Matrix4x4::WorldToCamera(t.position(), t.rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  // Half-sizes: a size of 5 at aspect 2 spans -10 to 10 across and -5 to 5 up.
  const float h = orthographicSize, w = orthographicSize * aspect();
  return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1);
  // Behind a perspective camera w is negative and dividing by it mirrors the point; the z it returns tells.
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  // Maps -1..1 to 0..1. The z is the view-space distance, not clip depth, so ViewportToWorldPoint
  // can take the result back.
  return Vector3((clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1, d = viewport.z;
  Vector3 view;
  if (orthographic) {
    view = Vector3(nx * orthographicSize * aspect(), ny * orthographicSize, d);
  } else {
    // Half the view height at distance 1. With 60 degrees it is about 0.577, so at distance 10 the
    // top edge lies about 5.77 above the centre.
    const float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    view = Vector3(nx * t * aspect() * d, ny * t * d, d);
  }
  const Transform& tr = transform();
  return tr.position() + tr.rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  // The floor keeps an empty rect from dividing by zero.
  return Vector3((screen.x - r.x) / std::max(r.width, 1e-6f), (screen.y - r.y) / std::max(r.height, 1e-6f),
                 screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Orthographic rays all run parallel to forward; perspective rays fan out from the camera's
// position. The perspective direction needs a nonzero near distance, since at 0 the near point is
// the position itself.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
  if (orthographic) return Ray{onNear, transform().forward()};
  return Ray{onNear, (onNear - transform().position()).normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
