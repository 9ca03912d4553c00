/*
 * Keeps type descriptions that can be looked up by name or by C++ type, and converts object and
 * component references to and from their JSON form. Field and method lookups start at the type
 * itself and climb its base chain, so a derived entry hides a base entry of the same name. The
 * reference helpers split the text, pick the matching component and report bad input by throwing
 * FieldError.
 */
#include "engine/core/Registry.h"

#include "engine/core/GameObject.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    auto it = t->methods.find(method);
    if (it != t->methods.end()) return &it->second;
  }
  return nullptr;
}

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

TypeInfo& Registry::Slot(const std::string& name, std::type_index type) {
  auto it = byName_.find(name);
  // The existing TypeInfo is reused in place, so pointers to it handed out earlier stay valid.
  if (it != byName_.end()) {
    // Registering again (a second engine in the same process) starts the entry afresh.
    it->second->fields.clear();
    it->second->methods.clear();
    byType_[type] = it->second.get();
    it->second->type = type;
    return *it->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  // `byName_` owns the description and `byType_` only borrows it, so the raw pointer is taken
  // before the move.
  TypeInfo* raw = info.get();
  byName_.emplace(name, std::move(info));
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

Component* Registry::Add(GameObject& obj, std::string_view typeName) const {
  const TypeInfo* t = Find(typeName);
  // Returns null, with nothing added to the object, for an unknown name or a type without a create
  // function.
  if (!t || !t->create) return nullptr;
  auto c = t->create();
  return obj.AddComponent(std::move(c), t->hookMask);
}

std::vector<std::string> Registry::TypeNames() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : byName_) out.push_back(name);
  return out;
}

namespace detail {

// Splits "@12:Door" into "12" and "Door", and "@12" into "12" and an empty type. Both views point
// into the string held by `j`, so `j` must outlive them.
std::pair<std::string_view, std::string_view> SplitReference(const nlohmann::json& j) {
  if (!j.is_string())
    throw FieldError("expected a reference \"@id\" or null, got " + std::string(j.type_name()));
  const std::string& s = j.get_ref<const std::string&>();
  if (s.size() < 2 || s[0] != '@') throw FieldError("expected a reference \"@id\", got \"" + s + "\"");
  std::string_view body(s);
  body.remove_prefix(1);
  const size_t colon = body.find(':');
  if (colon == std::string_view::npos) return {body, {}};
  return {body.substr(0, colon), body.substr(colon + 1)};
}

Component* FindComponentForReference(GameObject* obj, std::string_view typeName, const void*,
                                     bool (*isT)(Component*)) {
  for (const auto& c : obj->components()) {
    // The component must fit the field's type whatever name was written; the name can only narrow
    // the choice.
    if (!isT(c.get())) continue;
    if (typeName.empty()) return c.get();
    // Climbing the bases lets a reference that names a base type match a component of a derived
    // type.
    for (const TypeInfo* t = c->typeInfo(); t; t = t->base)
      if (t->name == typeName) return c.get();
  }
  throw FieldError("object '" + obj->name() + "' has no " +
                   (typeName.empty() ? std::string("component of the field's type") : std::string(typeName)));
}

std::string ComponentReferenceTo(FieldContext& ctx, const Component* c) {
  std::string ref = ctx.ReferenceTo(&c->gameObject());
  // A component of an unregistered type is written as a plain object reference, without a type
  // part.
  if (const TypeInfo* t = c->typeInfo()) ref += ":" + t->name;
  return ref;
}

}  // namespace detail

void FieldCodec<Ref<GameObject>>::Read(const nlohmann::json& j, Ref<GameObject>& v, FieldContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
    return;
  }
  auto [id, type] = detail::SplitReference(j);
  // A type part is rejected rather than dropped, so a component reference can't pass for one to
  // its object.
  if (!type.empty()) throw FieldError("expected an object reference \"@id\", not a component reference");
  v = ctx.ResolveObject(id);
}

nlohmann::json FieldCodec<Ref<GameObject>>::Write(const Ref<GameObject>& v, FieldContext& ctx) {
  // A destroyed target reads as none, so it is written as null.
  if (!v) return nullptr;
  return ctx.ReferenceTo(v.get());
}

void FieldCodec<Ref<GameObject>>::Remap(Ref<GameObject>& v, const ObjectRemap& m) {
  if (v) v = static_cast<GameObject*>(m.Map(v.get()));
}

}  // namespace engine
