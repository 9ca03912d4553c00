/*
 * Translates frozen axes between scene JSON and the bit mask, and gives the collision modes their
 * scene names. Read accepts a number, a list or a single name; One resolves each name, and the
 * list case joins the results. Write prefers a single name and falls back to a list of single
 * axes. Read assigns its target only after the whole value has been accepted, so a failed read
 * leaves it unchanged.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Scene files give frozen axes as one name ("FreezeRotation") or a list of names (["FreezePositionY",
/// "FreezeRotationX"]), or as the bit mask number.
template <>
struct FieldCodec<RigidbodyConstraints> {
  // The order matters: Write relies on the six single axes being at indexes 1 to 6.
  static constexpr std::array<std::pair<std::string_view, RigidbodyConstraints>, 10> names{{
      {"None", RigidbodyConstraints::None},
      {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
      {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
      {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
      {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
      {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
      {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
      {"FreezePosition", RigidbodyConstraints::FreezePosition},
      {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
      {"FreezeAll", RigidbodyConstraints::FreezeAll},
  }};

  static RigidbodyConstraints One(const nlohmann::json& j) {
    if (!j.is_string())
      throw FieldError("expected the name of a constraint, got " + std::string(j.type_name()));
    const auto& name = j.get_ref<const std::string&>();
    for (const auto& [n, v] : names)
      if (n == name) return v;
    std::string known;
    for (const auto& [n, v] : names) known += (known.empty() ? "" : ", ") + std::string(n);
    throw FieldError("unknown constraint '" + name + "' (one of: " + known + ")");
  }
  static void Read(const nlohmann::json& j, RigidbodyConstraints& v, FieldContext&) {
    if (j.is_number_integer()) {
      // The mask must lie within FreezeAll, which is 126. So 10 (2 + 8) freezes movement along x
      // and z, 0 freezes nothing, and 1 or 128 is refused.
      const auto bits = j.get<long long>();
      if (bits < 0 || (static_cast<unsigned long long>(bits) &
                       ~static_cast<unsigned long long>(RigidbodyConstraints::FreezeAll)))
        throw FieldError("constraint bits " + std::to_string(bits) + " are not frozen axes (2 to 64)");
      v = static_cast<RigidbodyConstraints>(bits);
      return;
    }
    if (j.is_array()) {
      // An empty list gives None, and repeated names do no harm because the flags are joined by
      // OR.
      RigidbodyConstraints all = RigidbodyConstraints::None;
      for (size_t i = 0; i < j.size(); ++i) {
        try {
          all = all | One(j[i]);
        } catch (FieldError& e) {
          // Adds the element's index to the error, so a bad second name is reported at "/1".
          throw FieldError(e.what(), "/" + std::to_string(i));
        }
      }
      v = all;
      return;
    }
    v = One(j);
  }
  static nlohmann::json Write(const RigidbodyConstraints& v, FieldContext&) {
    // Only an exact match gets one name: 14 is written as "FreezePosition", while 6 becomes a list
    // of FreezePositionX and FreezePositionY.
    for (const auto& [n, c] : names)
      if (c == v) return std::string(n);
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 1; i <= 6; ++i)
      if (HasFlag(v, names[i].second)) out.push_back(std::string(names[i].first));
    return out;
  }
  static void Remap(RigidbodyConstraints&, const ObjectRemap&) {}
};

template <>
struct EnumNames<CollisionDetectionMode> {
  static constexpr std::array<std::pair<std::string_view, CollisionDetectionMode>, 2> values{{
      {"Discrete", CollisionDetectionMode::Discrete},
      {"Continuous", CollisionDetectionMode::Continuous},
  }};
};

}  // namespace engine
