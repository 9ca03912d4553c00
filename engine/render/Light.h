#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"  // FieldCodec.h needs GameObject complete
#include "engine/core/ResetOnCopy.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

template <>
struct EnumNames<LightType> {
  static constexpr std::array<std::pair<std::string_view, LightType>, 3> values{{
      {"Directional", LightType::Directional},
      {"Point", LightType::Point},
      {"Spot", LightType::Spot},
  }};
};
template <>
struct EnumNames<LightShadows> {
  static constexpr std::array<std::pair<std::string_view, LightShadows>, 3> values{{
      {"None", LightShadows::None},
      {"Hard", LightShadows::Hard},
      {"Soft", LightShadows::Soft},
  }};
};

/// A light source at its object's transform (a directional light shines along the object's forward).
/// Enabled lights on active objects light the layers in their culling mask.
class Light : public Behaviour {
 public:
  Light() = default;
  Light(const Light&) = default;
  ~Light() override;

  void OnEnable() override;
  void OnDisable() override;

  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;  ///< full cone angle, degrees
  LightShadows shadows = LightShadows::None;
  int cullingMask = -1;

 private:
  // Run-time state: a copy starts it afresh.
  struct Live {
    int place = -1;  // where it stands in its live list, -1 while out
  };
  ResetOnCopy<Live> live_;
};

}  // namespace engine
