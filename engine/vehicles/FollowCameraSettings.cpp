/*
 * Pushes this preset's distance and height into the FollowCamera on the same object, leaving its
 * two damping rates as they are.
 */
#include "engine/vehicles/FollowCameraSettings.h"

#include "engine/core/GameObject.h"
#include "engine/vehicles/FollowCamera.h"

namespace engine {

void FollowCameraSettings::OnEnable() {
  Apply();
}

void FollowCameraSettings::Start() {
  Apply();
}

void FollowCameraSettings::Apply() {
  if (auto* camera = GetComponent<FollowCamera>()) {
    camera->distance = distance;
    camera->height = height;
  }
}

}  // namespace engine
