/*
 * Keeps a label above its target and turned towards the player's camera. Start caches the text
 * mesh on this object and the NavTarget on its parent. Update moves the label first, because
 * distance, text and heading are all worked out from the new position; without a camera it stops
 * after that move.
 */
#include "game/gameplay/MissionTextDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/TextMesh.h"
#include "engine/vehicles/NavTarget.h"

namespace game {

namespace {
constexpr float kAccomplishedDistance = 5;
constexpr int kAccomplishedFontSize = 6;

/// A whole number with thousands separators: 12345 → "12,345".
std::string WithThousands(long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Working from the right keeps the remaining positions valid: 1234567 is cut at 4, then at 1,
  // giving 1,234,567.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}
}  // namespace

void MissionTextDisplay::Start() {
  _mesh = gameObject().GetComponent<engine::TextMesh>();
  engine::GameObject* parent = gameObject().parentObject();
  _target = parent ? parent->GetComponent<engine::NavTarget>() : nullptr;
  _missionAccomplished = false;
}

void MissionTextDisplay::Update() {
  engine::Transform& self = transform();
  if (_target) self.SetPosition(_target->position() + positionOffset);
  if (!playerCamera) return;
  const engine::Vector3 cameraPos = playerCamera->transform().position();
  const float d = engine::Vector3::Distance(cameraPos, self.position());
  if (engine::TextMesh* mesh = _mesh.get()) {
    // Size grows with the root of the distance: 100 units give 20, and 25 or less stay at 10.
    mesh->fontSize = static_cast<int>(std::max(2 * std::sqrt(d), 10.0f));
    if (d < kAccomplishedDistance || _missionAccomplished) {
      mesh->fontSize = kAccomplishedFontSize;
      mesh->text = "Mission\nAccomplished";
      _missionAccomplished = true;
    } else {
      mesh->text = WithThousands(std::lround(d)) + "m";
    }
  }
  // Aiming at the camera's x and z but the label's own height keeps the text upright.
  self.LookAt(engine::Vector3(cameraPos.x, self.position().y, cameraPos.z));
}

}  // namespace game
