#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventBinding.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

/// Pointer events of its object bound to calls in the scene (hold-to-steer controls, press-and-release
/// pedals). Works on a canvas widget, and on a 3D object through its collider.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  EventTrigger() = default;
  EventTrigger(const EventTrigger&) = default;
  ~EventTrigger() override;

  EventList onPointerDown;
  EventList onPointerUp;
  EventList onPointerClick;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  // Run-time state: a copy starts it afresh.
  struct Live {
    bool listed = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
