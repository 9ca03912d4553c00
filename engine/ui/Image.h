#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/ColorTarget.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
  static constexpr std::array<std::pair<std::string_view, ImageType>, 2> values{{
      {"Simple", ImageType::Simple},
      {"Filled", ImageType::Filled},
  }};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::array<std::pair<std::string_view, FillMethod>, 3> values{{
      {"Horizontal", FillMethod::Horizontal},
      {"Vertical", FillMethod::Vertical},
      {"Radial360", FillMethod::Radial360},
  }};
};

/// A picture on a canvas, tinted by its colour; a filled image shows only the part given by its fill amount
/// (a loading bar, a countdown ring). A colour tween drives its colour.
class Image : public Graphic, public ColorTarget {
 public:
  std::string sprite;  ///< the picture's asset name; empty draws a plain rectangle of the colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  ///< the edge (or, for radial fills, the quarter) the fill grows from
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  /// Kept within 0 to 1.
  void SetFillAmount(float amount);

  Color tweenColor() const override { return color; }
  void SetTweenColor(const Color& c) override { color = c; }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
