#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"
#include "engine/math/Rect.h"

namespace engine {

/// A scene-set field of a component type: how a scene file sets it, writes it back, and how a copy's
/// references follow the copy.
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, FieldContext&)> read;
  std::function<nlohmann::json(const Component&, FieldContext&)> write;
  std::function<void(Component&, const ObjectRemap&)> remap;
};

/// A method that can be called by name: no argument, or one bool, int, float, text or object.
struct MethodInfo {
  std::string name;
  int arity = 0;
  std::function<void(Component&, const Value&)> call;
};

/// Everything the engine knows about one component type by its name.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  uint8_t hookMask = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<FieldInfo> fields;
  std::map<std::string, MethodInfo, std::less<>> methods;
  const TypeInfo* base = nullptr;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

namespace detail {
template <typename A>
std::decay_t<A> ValueAs(const Value& v);
template <>
inline bool ValueAs<bool>(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  if (auto* f = std::get_if<float>(&v)) return *f != 0;
  return false;
}
template <>
inline int ValueAs<int>(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
template <>
inline float ValueAs<float>(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
  return 0;
}
template <>
inline std::string ValueAs<std::string>(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}
template <>
inline std::string ValueAs<const std::string&>(const Value& v) {
  return ValueAs<std::string>(v);
}
template <>
inline GameObject* ValueAs<GameObject*>(const Value& v) {
  if (auto* r = std::get_if<Ref<GameObject>>(&v)) return r->get();
  return nullptr;
}
template <>
inline std::string_view ValueAs<std::string_view>(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

template <typename T, typename R>
void Finish(T& self, R&& result) {
  if constexpr (std::is_same_v<std::decay_t<R>, Routine>) {
    static_assert(std::is_base_of_v<Behaviour, T>, "only behaviours can start routines");
    self.StartCoroutine(std::forward<R>(result));
  }
}
}  // namespace detail

/// Values that cannot refer to objects of a scene (numbers, texts, vectors, colours, assets): a copy needs no
/// remap of them, and a property holding one is not set again while a copy is made.
template <typename F, typename = void>
struct PlainValue : std::bool_constant<std::is_arithmetic_v<F> || std::is_enum_v<F>> {};
template <>
struct PlainValue<std::string> : std::true_type {};
template <>
struct PlainValue<Vector2> : std::true_type {};
template <>
struct PlainValue<Vector3> : std::true_type {};
template <>
struct PlainValue<Vector4> : std::true_type {};
template <>
struct PlainValue<Quaternion> : std::true_type {};
template <>
struct PlainValue<Color> : std::true_type {};
template <>
struct PlainValue<Rect> : std::true_type {};
template <typename A>
struct PlainValue<std::shared_ptr<A>> : std::true_type {};
template <typename A>
struct PlainValue<std::vector<A>> : PlainValue<A> {};
template <typename A, size_t N>
struct PlainValue<std::array<A, N>> : PlainValue<A> {};

/// Fluent registration of one type's fields and methods. A field is a member (`.Field("loop",
/// &AudioSource::loop)`) or a pair of accessors (`.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)`);
/// either may take a check that refuses a scene value with a message: `check(value)` or `check(component,
/// value)` returning `std::optional<std::string>`, the reason when the value cannot be used.
template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

  template <typename C, typename F>
  TypeBuilder& Field(std::string name, F C::*member) {
    return Field(std::move(name), member, NoCheck{});
  }
  template <typename C, typename F, typename Check>
  TypeBuilder& Field(std::string name, F C::*member, Check check) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member, check](Component& c, const nlohmann::json& j, FieldContext& ctx) {
      T& self = static_cast<T&>(c);
      if constexpr (std::is_same_v<Check, NoCheck>) {
        (void)check;  // nothing to check: read straight into the field
        FieldCodec<F>::Read(j, self.*member, ctx);
      } else {
        F value{};
        FieldCodec<F>::Read(j, value, ctx);
        Refuse(check, self, value);
        self.*member = std::move(value);
      }
    };
    f.write = [member](const Component& c, FieldContext& ctx) {
      return FieldCodec<F>::Write(static_cast<const T&>(c).*member, ctx);
    };
    if constexpr (PlainValue<F>::value)
      f.remap = [](Component&, const ObjectRemap&) {};
    else
      f.remap = [member](Component& c, const ObjectRemap& m) {
        FieldCodec<F>::Remap(static_cast<T&>(c).*member, m);
      };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  /// A field set through the type's own accessors (for values whose change has effects, such as `enabled`).
  template <typename C, typename G, typename D, typename S, typename A>
  TypeBuilder& Property(std::string name, G (C::*get)() const, S (D::*set)(A)) {
    return Property(std::move(name), get, set, NoCheck{});
  }
  template <typename C, typename G, typename D, typename S, typename A, typename Check>
  TypeBuilder& Property(std::string name, G (C::*get)() const, S (D::*set)(A), Check check) {
    static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<D, T>);
    using F = std::decay_t<G>;
    return Accessors<F>(
        std::move(name), [get](const T& c) -> F { return (c.*get)(); },
        [set, check](T& c, const F& v) {
          Refuse(check, c, v);
          (c.*set)(v);
        });
  }

  /// The same through functions, for a setter that does more than one accessor does.
  template <typename F>
  TypeBuilder& Property(std::string name, std::function<F(const T&)> get,
                        std::function<void(T&, const F&)> set) {
    return Accessors<F>(std::move(name), std::move(get), std::move(set));
  }

  template <typename C, typename R>
  TypeBuilder& Method(std::string name, R (C::*fn)()) {
    return Add(name, 0, [fn](Component& c, const Value&) {
      T& self = static_cast<T&>(c);
      if constexpr (std::is_void_v<R>)
        (self.*fn)();
      else
        detail::Finish(self, (self.*fn)());
    });
  }
  template <typename C, typename R, typename A>
  TypeBuilder& Method(std::string name, R (C::*fn)(A)) {
    return Add(name, 1, [fn](Component& c, const Value& v) {
      T& self = static_cast<T&>(c);
      if constexpr (std::is_void_v<R>)
        (self.*fn)(detail::ValueAs<std::decay_t<A>>(v));
      else
        detail::Finish(self, (self.*fn)(detail::ValueAs<std::decay_t<A>>(v)));
    });
  }
  template <typename C, typename R>
  TypeBuilder& Method(std::string name, R (C::*fn)() const) {
    return Add(name, 0, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); });
  }
  template <typename C, typename R, typename A>
  TypeBuilder& Method(std::string name, R (C::*fn)(A) const) {
    return Add(name, 1, [fn](Component& c, const Value& v) {
      (static_cast<T&>(c).*fn)(detail::ValueAs<std::decay_t<A>>(v));
    });
  }

  /// Fields and methods of a registered base type are found through this type too.
  template <typename B>
  TypeBuilder& Base();

 private:
  struct NoCheck {};
  template <typename Check, typename F>
  static void Refuse(const Check& check, const T& self, const F& value) {
    if constexpr (std::is_same_v<Check, NoCheck>) {
      return;
    } else {
      std::optional<std::string> error;
      if constexpr (std::is_invocable_v<const Check&, const T&, const F&>)
        error = check(self, value);
      else
        error = check(value);
      if (error) throw FieldError(*error);
    }
  }
  template <typename F, typename Get, typename Set>
  TypeBuilder& Accessors(std::string name, Get get, Set set) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [set](Component& c, const nlohmann::json& j, FieldContext& ctx) {
      F value{};
      FieldCodec<F>::Read(j, value, ctx);
      set(static_cast<T&>(c), value);
    };
    f.write = [get](const Component& c, FieldContext& ctx) {
      return FieldCodec<F>::Write(get(static_cast<const T&>(c)), ctx);
    };
    if constexpr (PlainValue<F>::value)
      f.remap = [](Component&, const ObjectRemap&) {};
    else
      f.remap = [get, set](Component& c, const ObjectRemap& m) {
        F value = get(static_cast<const T&>(c));
        FieldCodec<F>::Remap(value, m);
        set(static_cast<T&>(c), value);
      };
    info_->fields.push_back(std::move(f));
    return *this;
  }
  TypeBuilder& Add(const std::string& name, int arity, std::function<void(Component&, const Value&)> call) {
    info_->methods[name] = MethodInfo{name, arity, std::move(call)};
    return *this;
  }
  TypeInfo* info_;
};

/// Every component type by name: factory, copy, scene-set fields and bindable methods. Filled once at
/// start-up by the engine's and the game's Register functions.
class Registry {
 public:
  static Registry& Instance();

  template <typename T>
  TypeBuilder<T> Behaviour(std::string name) {
    static_assert(std::is_base_of_v<engine::Behaviour, T>);
    return Component<T>(std::move(name));
  }
  template <typename T>
  TypeBuilder<T> Component(std::string name) {
    static_assert(std::is_base_of_v<engine::Component, T>);
    TypeInfo& info = Slot(name, typeid(T));
    info.hookMask = GameObject::HookMaskOf<T>();
    if constexpr (std::is_default_constructible_v<T>) info.create = [] { return std::make_unique<T>(); };
    if constexpr (std::is_copy_constructible_v<T>)
      info.clone = [](const engine::Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
    return TypeBuilder<T>(info);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <typename T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  /// Makes a registered component by type name and adds it to `obj`; null when the name is unknown.
  engine::Component* Add(GameObject& obj, std::string_view typeName) const;
  /// Adds a registered type to an object, or a plain one with no registry entry.
  template <typename T>
  T* Add(GameObject& obj) const {
    return obj.AddComponent<T>();
  }
  std::vector<std::string> TypeNames() const;

 private:
  TypeInfo& Slot(const std::string& name, std::type_index type);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <typename T>
template <typename B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  static_assert(std::is_base_of_v<B, T>);
  info_->base = Registry::Instance().Find<B>();
  return *this;
}

}  // namespace engine
