#pragma once
#include <string>
#include <string_view>

#include "engine/core/EventBinding.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetOnCopy.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

/// A one-line text entry. A tap focuses it; while focused, typed characters are added and Backspace takes
/// the last one away, each change calling `onValueChanged` with the text; Return, Escape or a press elsewhere
/// ends the edit and calls `onEndEdit` with the text.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  InputField() = default;
  /// The copy has the same settings and text, and is not being edited.
  InputField(const InputField&) = default;

  /// Characters (not bytes) allowed; 0 for no limit.
  int characterLimit = 0;
  /// Shows the text.
  Ref<Text> textComponent;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  EventList onValueChanged;
  EventList onEndEdit;

  const std::string& text() const { return text_; }
  /// Cut to the character limit; calls `onValueChanged` when the text changes.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  bool isFocused() const { return live_.focused; }
  /// Starts an edit, as a tap would (nothing when it is not interactable).
  void ActivateInputField();
  /// Ends the edit (calling `onEndEdit`); nothing when it was not being edited.
  void DeactivateInputField();

  /// Step 1 of the frame, while focused: this frame's typed characters and editing keys.
  void ProcessKeyboard(std::string_view typed, bool backspace, bool submit);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  void Set(std::string value, bool notify);
  void Show();
  std::string text_;
  // Run-time state: a copy starts it afresh.
  struct Live {
    bool focused = false;
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
