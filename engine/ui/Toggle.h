#pragma once
#include "engine/core/EventBinding.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// An on/off switch: a tap flips it; every change calls `onValueChanged` with the new state (a bool). The
/// check mark graphic, when set, is shown exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  EventList onValueChanged;

  bool isOn() const { return isOn_; }
  /// When that changes the state, shows it and calls `onValueChanged`.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnEnable() override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool isOn_ = true;
};

}  // namespace engine
