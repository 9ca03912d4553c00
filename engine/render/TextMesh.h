#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"  // FieldCodec.h needs GameObject complete
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> values{{
      {"UpperLeft", TextAnchor::UpperLeft},
      {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},
      {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter},
      {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},
      {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight},
  }};
};
template <>
struct EnumNames<TextAlignment> {
  static constexpr std::array<std::pair<std::string_view, TextAlignment>, 3> values{{
      {"Left", TextAlignment::Left},
      {"Center", TextAlignment::Center},
      {"Right", TextAlignment::Right},
  }};
};

/// Text drawn in the world at its object's transform, facing along the object's forward. Lines are split
/// at '\n'. Enabled text meshes on active objects draw for the cameras that see their layer.
class TextMesh : public Behaviour {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh&) = default;
  ~TextMesh() override;

  void OnEnable() override;
  void OnDisable() override;

  std::string text;
  Color color = Color::white();
  int fontSize = 0;  ///< 0: the font's own size
  float characterSize = 1;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  std::string font;  ///< a font asset path; empty: the default font

  /// The world height of one line: characterSize x fontSize (13 for the default size) / 10 pixels per unit.
  float lineHeight() const;
  /// The anchor as a fraction of the text block, (0, 1) for upper left to (1, 0) for lower right.
  Vector2 anchorPivot() const;

 private:
  // Run-time state: a copy starts it afresh.
  struct Live {
    int place = -1;  // where it stands in its live list, -1 while out
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
