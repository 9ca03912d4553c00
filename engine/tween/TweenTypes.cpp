/*
 * Turns the names of curves and loop modes into enum values and back by walking the `EnumNames`
 * tables, so a new curve needs only a table entry to be understood here. Parsing never fails: a
 * name that matches nothing gives a default, and only the optional `known` flag tells the caller
 * so.
 */
#include "engine/tween/TweenTypes.h"

#include <cctype>

namespace engine {

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // `tolower` is undefined for negative values, which a plain `char` outside ASCII can be, hence
  // the cast to `unsigned char` first.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

Ease ParseEase(std::string_view name, bool* known) {
  for (const auto& [n, e] : EnumNames<Ease>::values)
    if (SameLetters(n, name)) {
      if (known) *known = true;
      return e;
    }
  // `punch` names a shake, not a curve: a plain tween cannot follow it, so it falls back without a warning.
  if (known) *known = SameLetters(name, "punch");
  return Ease::OutExpo;
}

LoopType ParseLoopType(std::string_view name, bool* known) {
  for (const auto& [n, l] : EnumNames<LoopType>::values)
    if (SameLetters(n, name)) {
      if (known) *known = true;
      return l;
    }
  if (known) *known = false;
  return LoopType::None;
}

std::string_view EaseName(Ease ease) {
  for (const auto& [n, e] : EnumNames<Ease>::values)
    if (e == ease) return n;
  return "easeOutExpo";
}

std::string_view TweenKindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::Move:
      return "move";
    case TweenKind::Rotate:
      return "rotate";
    case TweenKind::Scale:
      return "scale";
    case TweenKind::Color:
      return "colour";
  }
  // Reached only by a value outside the enum, such as one cast from a bad number.
  return "?";
}

}  // namespace engine
