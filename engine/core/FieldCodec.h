#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Object;
class GameObject;
class Component;

/// A field value that cannot be used. `where` is the JSON pointer below the field ("/2/target"), filled in by
/// the codecs of arrays and records; the scene loader adds the file and the field's own pointer.
struct FieldError : std::runtime_error {
  explicit FieldError(const std::string& message, std::string where = {})
      : std::runtime_error(message), where(std::move(where)) {}
  std::string where;
};

/// What a codec needs from the file it is read from or written to.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  /// The object a reference text ("@id") names; throws FieldError when there is none.
  virtual GameObject* ResolveObject(std::string_view reference) = 0;
  /// The reference text ("@id") for an object, for writing a scene back.
  virtual std::string ReferenceTo(const GameObject* obj) = 0;
  /// Where asset paths in the file are found (the content folder).
  virtual std::filesystem::path AssetRoot() const = 0;
};

/// Maps parts of an original object tree to their copies, for Instantiate.
class ObjectRemap {
 public:
  virtual ~ObjectRemap() = default;
  /// The copy of `original`, or `original` itself when it is outside the copied tree.
  virtual Object* Map(Object* original) const = 0;
};

/// Names of an enumeration's values, for scene files. Specialise with
/// `static constexpr std::array<std::pair<std::string_view, E>, N> values{...};`
template <typename E>
struct EnumNames;

template <typename T, typename = void>
struct HasEnumNames : std::false_type {};
template <typename T>
struct HasEnumNames<T, std::void_t<decltype(EnumNames<T>::values)>> : std::true_type {};

/// How a field type is read from and written to a scene file, and how references inside it follow a copy.
/// Specialise for new field types.
template <typename T, typename = void>
struct FieldCodec {
  static_assert(sizeof(T) == 0, "no FieldCodec for this field type: specialise engine::FieldCodec<T>");
};

namespace detail {
inline float NumberOf(const nlohmann::json& j) {
  if (!j.is_number()) throw FieldError("expected a number, got " + std::string(j.type_name()));
  // Checked as a double first: a value beyond a float's range has no float to become.
  const double d = j.get<double>();
  if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
    throw FieldError("the number " + j.dump() + " is out of range for a float");
  return static_cast<float>(d);
}
template <size_t N>
std::array<float, N> NumbersOf(const nlohmann::json& j, const char* what) {
  if (!j.is_array() || j.size() != N)
    throw FieldError(std::string("expected ") + what + " (an array of " + std::to_string(N) + " numbers)");
  std::array<float, N> out{};
  for (size_t i = 0; i < N; ++i) {
    if (!j[i].is_number()) throw FieldError("expected a number", "/" + std::to_string(i));
    try {
      out[i] = NumberOf(j[i]);
    } catch (const FieldError& e) {
      throw FieldError(e.what(), "/" + std::to_string(i));
    }
  }
  return out;
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& j, bool& v, FieldContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, got " + std::string(j.type_name()));
    v = j.get<bool>();
  }
  static nlohmann::json Write(const bool& v, FieldContext&) { return v; }
  static void Remap(bool&, const ObjectRemap&) {}
};

template <>
struct FieldCodec<int> {
  static void Read(const nlohmann::json& j, int& v, FieldContext&) {
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    if (j.is_number_float()) {
      // The range first: casting a double outside an int's range is undefined.
      const double d = j.get<double>();
      if (!(d >= kLow && d <= kHigh))
        throw FieldError("the number " + j.dump() + " is out of range for a whole number");
      if (d != std::trunc(d)) throw FieldError("expected a whole number, got " + j.dump());
      v = static_cast<int>(d);
      return;
    }
    if (!j.is_number()) throw FieldError("expected a whole number, got " + std::string(j.type_name()));
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(kHigh)
                               : (j.get<int64_t>() < static_cast<int64_t>(kLow) ||
                                  j.get<int64_t>() > static_cast<int64_t>(kHigh)))
      throw FieldError("the number " + j.dump() + " is out of range for a whole number");
    v = j.get<int>();
  }
  static nlohmann::json Write(const int& v, FieldContext&) { return v; }
  static void Remap(int&, const ObjectRemap&) {}
};

template <>
struct FieldCodec<float> {
  static void Read(const nlohmann::json& j, float& v, FieldContext&) { v = detail::NumberOf(j); }
  static nlohmann::json Write(const float& v, FieldContext&) { return v; }
  static void Remap(float&, const ObjectRemap&) {}
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& j, std::string& v, FieldContext&) {
    if (!j.is_string()) throw FieldError("expected a text, got " + std::string(j.type_name()));
    v = j.get<std::string>();
  }
  static nlohmann::json Write(const std::string& v, FieldContext&) { return v; }
  static void Remap(std::string&, const ObjectRemap&) {}
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const nlohmann::json& j, Vector2& v, FieldContext&) {
    auto a = detail::NumbersOf<2>(j, "a 2D vector");
    v = Vector2(a[0], a[1]);
  }
  static nlohmann::json Write(const Vector2& v, FieldContext&) { return {v.x, v.y}; }
  static void Remap(Vector2&, const ObjectRemap&) {}
};

template <>
struct FieldCodec<Vector3> {
  static void Read(const nlohmann::json& j, Vector3& v, FieldContext&) {
    auto a = detail::NumbersOf<3>(j, "a vector [x, y, z]");
    v = Vector3(a[0], a[1], a[2]);
  }
  static nlohmann::json Write(const Vector3& v, FieldContext&) { return {v.x, v.y, v.z}; }
  static void Remap(Vector3&, const ObjectRemap&) {}
};

template <>
struct FieldCodec<Vector4> {
  static void Read(const nlohmann::json& j, Vector4& v, FieldContext&) {
    auto a = detail::NumbersOf<4>(j, "a vector [x, y, z, w]");
    v = Vector4(a[0], a[1], a[2], a[3]);
  }
  static nlohmann::json Write(const Vector4& v, FieldContext&) { return {v.x, v.y, v.z, v.w}; }
  static void Remap(Vector4&, const ObjectRemap&) {}
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const nlohmann::json& j, Quaternion& v, FieldContext&) {
    auto a = detail::NumbersOf<3>(j, "Euler angles [x, y, z]");
    v = Quaternion::Euler(a[0], a[1], a[2]);
  }
  static nlohmann::json Write(const Quaternion& v, FieldContext&) {
    Vector3 e = v.eulerAngles();
    return {e.x, e.y, e.z};
  }
  static void Remap(Quaternion&, const ObjectRemap&) {}
};

/// Colours are [r, g, b] or [r, g, b, a] with components from 0 to 1.
template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& j, Color& v, FieldContext&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw FieldError("expected a colour [r, g, b, a]");
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) throw FieldError("expected a number", "/" + std::to_string(i));
      try {
        c[i] = detail::NumberOf(j[i]);
      } catch (const FieldError& e) {
        throw FieldError(e.what(), "/" + std::to_string(i));
      }
    }
    v = Color(c[0], c[1], c[2], c[3]);
  }
  static nlohmann::json Write(const Color& v, FieldContext&) { return {v.r, v.g, v.b, v.a}; }
  static void Remap(Color&, const ObjectRemap&) {}
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && HasEnumNames<E>::value>> {
  static void Read(const nlohmann::json& j, E& v, FieldContext&) {
    if (!j.is_string()) throw FieldError("expected the name of a value, got " + std::string(j.type_name()));
    const auto name = j.get<std::string>();
    for (const auto& [n, e] : EnumNames<E>::values)
      if (n == name) {
        v = e;
        return;
      }
    std::string known;
    for (const auto& [n, e] : EnumNames<E>::values) known += (known.empty() ? "" : ", ") + std::string(n);
    throw FieldError("unknown value '" + name + "' (one of: " + known + ")");
  }
  static nlohmann::json Write(const E& v, FieldContext&) {
    for (const auto& [n, e] : EnumNames<E>::values)
      if (e == v) return std::string(n);
    return static_cast<int>(v);
  }
  static void Remap(E&, const ObjectRemap&) {}
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& v, FieldContext& ctx) {
    if (!j.is_array()) throw FieldError("expected an array, got " + std::string(j.type_name()));
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::Read(j[i], out[i], ctx);
      } catch (FieldError& e) {
        throw FieldError(e.what(), "/" + std::to_string(i) + e.where);
      }
    }
    v = std::move(out);
  }
  static nlohmann::json Write(const std::vector<T>& v, FieldContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e, ctx));
    return out;
  }
  static void Remap(std::vector<T>& v, const ObjectRemap& m) {
    for (auto& e : v) FieldCodec<T>::Remap(e, m);
  }
};

template <typename T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(const nlohmann::json& j, std::array<T, N>& v, FieldContext& ctx) {
    if (!j.is_array() || j.size() > N)
      throw FieldError("expected an array of at most " + std::to_string(N) + " values");
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::Read(j[i], v[i], ctx);
      } catch (FieldError& e) {
        throw FieldError(e.what(), "/" + std::to_string(i) + e.where);
      }
    }
  }
  static nlohmann::json Write(const std::array<T, N>& v, FieldContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e, ctx));
    return out;
  }
  static void Remap(std::array<T, N>& v, const ObjectRemap& m) {
    for (auto& e : v) FieldCodec<T>::Remap(e, m);
  }
};

namespace detail {
/// Splits "@id" or "@id:Type"; throws FieldError for anything else (null is handled by the caller).
std::pair<std::string_view, std::string_view> SplitReference(const nlohmann::json& j);
/// The component of `obj` of the given type (or the first that is a T when `typeName` is empty).
Component* FindComponentForReference(GameObject* obj, std::string_view typeName, const void* wantedType,
                                     bool (*isT)(Component*));
std::string ComponentReferenceTo(FieldContext& ctx, const Component* c);
}  // namespace detail

/// "@id" names an object; null is none.
template <>
struct FieldCodec<Ref<GameObject>> {
  static void Read(const nlohmann::json& j, Ref<GameObject>& v, FieldContext& ctx);
  static nlohmann::json Write(const Ref<GameObject>& v, FieldContext& ctx);
  static void Remap(Ref<GameObject>& v, const ObjectRemap& m);
};

/// "@id" (the object's first component of the field's type) or "@id:Type" names a component; null is none.
template <typename C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static void Read(const nlohmann::json& j, Ref<C>& v, FieldContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    auto [id, type] = detail::SplitReference(j);
    GameObject* obj = ctx.ResolveObject(id);
    Component* c = detail::FindComponentForReference(
        obj, type, nullptr, [](Component* x) { return dynamic_cast<C*>(x) != nullptr; });
    v = dynamic_cast<C*>(c);
  }
  static nlohmann::json Write(const Ref<C>& v, FieldContext& ctx) {
    if (!v) return nullptr;
    return detail::ComponentReferenceTo(ctx, v.get());
  }
  static void Remap(Ref<C>& v, const ObjectRemap& m) {
    if (v) v = static_cast<C*>(static_cast<Component*>(m.Map(v.get())));
  }
};

}  // namespace engine
