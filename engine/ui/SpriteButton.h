#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventBinding.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

/// The sprite toolkit's button: an object in the world hit through its collider as the camera that draws it
/// sees it. Press, release and click (a release over the button) call their bindings while it is enabled;
/// disabling it drops a press under way without a release.
class SpriteButton : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  SpriteButton() = default;
  SpriteButton(const SpriteButton&) = default;
  ~SpriteButton() override;

  EventList onPress;
  EventList onRelease;
  EventList onClick;

  bool isPressed() const { return live_.pressed; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  // Run-time state: a copy starts it afresh.
  struct Live {
    bool pressed = false;
    bool listed = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
