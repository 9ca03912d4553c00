#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace game {

/// Lets the pointer pick its object up and move it at a fixed depth from the camera.
class Drag : public engine::Behaviour,
             public engine::IPointerDownHandler,
             public engine::IDragHandler,
             public engine::IPointerUpHandler {
 public:
  engine::Vector3 screenPoint;  ///< only its depth (z) is used
  engine::Vector3 offset;
  std::function<void()> ActionDownEvent;
  std::function<void()> ActionMoveEvent;
  std::function<void()> ActionUpEvent;

  /// The object is picked by its collider, so it joins the pointer's collider targets while enabled.
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;

 private:
  engine::Vector3 PointerInWorld(const engine::PointerEventData& event) const;
};

}  // namespace game
