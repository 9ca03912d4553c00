/*
 * Holds the text of an entry field and the focus that lets the keyboard change it. Both setters
 * and ProcessKeyboard go through Set, which applies the limit, updates the display and then
 * notifies. At most one field is meant to be focused, so `live_.focused` and the shared
 * `UiWorld::focusedField()` change together.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWorld.h"

namespace engine {

namespace {
// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Byte length of the first `count` characters of `s`.
size_t PrefixBytes(std::string_view s, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      if (seen == count) return i;
      ++seen;
    }
  }
  return s.size();
}
}  // namespace

void InputField::SetText(std::string value) {
  Set(std::move(value), true);
}
void InputField::SetTextWithoutNotify(std::string value) {
  Set(std::move(value), false);
}

void InputField::Set(std::string value, bool notify) {
  if (characterLimit > 0) value.resize(PrefixBytes(value, static_cast<size_t>(characterLimit)));
  // Compared after the cut, so extra characters beyond the limit alone do not count as a change.
  const bool changed = value != text_;
  text_ = std::move(value);
  Show();
  if (changed && notify) onValueChanged.Invoke(Value(text_));
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || live_.focused) return;
  // The other field ends its edit first, so its `onEndEdit` runs before this one takes the focus.
  InputField* other = UiWorld::focusedField().get();
  if (other && other != this) other->DeactivateInputField();
  live_.focused = true;
  UiWorld::focusedField() = this;
}

void InputField::DeactivateInputField() {
  if (!live_.focused) return;
  live_.focused = false;
  if (UiWorld::focusedField().get() == this) UiWorld::focusedField() = nullptr;
  onEndEdit.Invoke(Value(text_));
}

void InputField::ProcessKeyboard(std::string_view typed, bool backspace, bool submit) {
  if (!live_.focused) return;
  std::string next = text_;
  // Backspace comes before the typed characters, so a full field can swap its last character in
  // one frame.
  if (backspace && !next.empty()) {
    size_t cut = next.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(next[cut]))) --cut;
    next.resize(cut);
  }
  for (char c : typed) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) continue;
    // A whole character is dropped at the limit, never a part of one.
    if (characterLimit > 0 && !IsContinuation(static_cast<unsigned char>(c)) &&
        CodePoints(next) >= static_cast<size_t>(characterLimit))
      break;
    next.push_back(c);
  }
  // The text is stored before the edit ends, so `onEndEdit` receives this frame's typing too.
  if (next != text_) SetText(std::move(next));
  if (submit) DeactivateInputField();
}

void InputField::OnEnable() {
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling drops the focus without calling `onEndEdit`.
  live_.focused = false;
  if (UiWorld::focusedField().get() == this) UiWorld::focusedField() = nullptr;
}

void InputField::OnPointerClick(const PointerEventData&) {
  ActivateInputField();
}

}  // namespace engine
