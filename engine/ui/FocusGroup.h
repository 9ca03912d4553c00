#pragma once
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"

namespace engine {

/// How the arrows move the focus within a group.
enum class FocusNavigation {
  Geometry,  ///< to the nearest control that lies that way on the screen
  Order,     ///< left and up to the control before in the group's order, right and down to the next (round)
};

template <>
struct EnumNames<FocusNavigation> {
  static constexpr std::array<std::pair<std::string_view, FocusNavigation>, 2> values{{
      {"Geometry", FocusNavigation::Geometry},
      {"Order", FocusNavigation::Order},
  }};
};

/// One screen's or dialog's controls as the keyboard and the pad reach them (see FocusNavigator): the
/// buttons and toggles the focus moves between, where it starts and what the back key presses. Of the
/// groups that have a control a finger could press now, the one with the highest priority has the focus.
class FocusGroup : public Behaviour {
 public:
  FocusGroup() = default;
  FocusGroup(const FocusGroup&) = default;
  ~FocusGroup() override;

  /// The controls in their natural order; empty: every object below this one with a button or toggle, in
  /// hierarchy order.
  std::vector<Ref<GameObject>> items;
  /// Where the focus starts (and stays until the player moves it): the first of these that can be pressed
  /// now; none of them: the first control that can.
  std::vector<Ref<GameObject>> start;
  /// The control the back key presses while the group has the focus; none: the back key is the game's alone.
  Ref<GameObject> back;
  FocusNavigation navigation = FocusNavigation::Geometry;
  /// Higher wins over lower (a dialog over the screen beneath it); of equal ones, the last enabled.
  int priority = 0;

  void OnEnable() override;
  void OnDisable() override;

  /// The group's controls in order (`items`, or what lies below the object), whether pressable or not.
  void Controls(std::vector<GameObject*>& out) const;

 private:
  struct Live {
    bool listed = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
