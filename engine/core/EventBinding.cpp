/*
 * Makes the calls bound to an event and carries them to and from scene JSON. Invoke sends each
 * method by name to its target, in list order; Read and Write convert between the list and an
 * array of target, method and optional argument. Remap redirects the references inside when an
 * object tree is copied.
 */
#include "engine/core/EventBinding.h"

#include "engine/core/GameObject.h"

namespace engine {

void EventList::Invoke() const {
  // A call may change the list's owner (destroy it, load a scene); work from a copy.
  const std::vector<EventBinding> calls = bindings;
  for (const auto& b : calls)
    if (GameObject* t = b.target.get()) SendMessage(t, b.method, b.arg);
}

// A bound argument wins: with 3 bound and 0.5 passed, the call gets 3; a binding without one gets
// 0.5.
void EventList::Invoke(const Value& arg) const {
  const std::vector<EventBinding> calls = bindings;
  for (const auto& b : calls)
    if (GameObject* t = b.target.get())
      SendMessage(t, b.method, std::holds_alternative<std::monostate>(b.arg) ? arg : b.arg);
}

namespace {
Value ValueFromJson(const nlohmann::json& j, FieldContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  // The int codec adds its range check. 3 becomes an int, while 3.0 falls through to the float
  // branch.
  if (j.is_number_integer()) {
    int v = 0;
    FieldCodec<int>::Read(j, v, ctx);
    return v;
  }
  if (j.is_number()) return detail::NumberOf(j);
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    // A lone "@" stays text; anything longer that starts with it must resolve to an object.
    if (s.size() > 1 && s[0] == '@') return Ref<GameObject>(ctx.ResolveObject(std::string_view(s).substr(1)));
    return s;
  }
  throw FieldError("an argument must be a boolean, a number, a text or a reference");
}

nlohmann::json ValueToJson(const Value& v, FieldContext& ctx) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* r = std::get_if<Ref<GameObject>>(&v))
    return *r ? nlohmann::json(ctx.ReferenceTo(r->get())) : nullptr;
  return nullptr;
}
}  // namespace

void FieldCodec<EventList>::Read(const nlohmann::json& j, EventList& v, FieldContext& ctx) {
  if (!j.is_array())
    throw FieldError("expected a list of calls [{\"target\": \"@id\", \"method\": \"name\"}]");
  // Filled aside and moved into `v` last, so an entry that throws leaves `v` as it was.
  EventList out;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string at = "/" + std::to_string(i);
    const auto& e = j[i];
    if (!e.is_object()) throw FieldError("expected {\"target\": \"@id\", \"method\": \"name\"}", at);
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
        throw FieldError("unknown key '" + it.key() + "' (target, method, arg)", at + "/" + it.key());
    EventBinding b;
    try {
      if (!e.contains("target")) throw FieldError("missing \"target\"");
      FieldCodec<Ref<GameObject>>::Read(e["target"], b.target, ctx);
    } catch (FieldError& err) {
      // Puts the entry's path in front: a bad target in the third entry is reported at
      // "/2/target".
      throw FieldError(err.what(), at + "/target" + err.where);
    }
    // The order matters: indexing a const JSON object by a missing key is undefined.
    if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
      throw FieldError("expected a method name", at + "/method");
    b.method = e["method"].get<std::string>();
    if (e.contains("arg")) {
      try {
        b.arg = ValueFromJson(e["arg"], ctx);
      } catch (FieldError& err) {
        throw FieldError(err.what(), at + "/arg" + err.where);
      }
    }
    out.bindings.push_back(std::move(b));
  }
  v = std::move(out);
}

nlohmann::json FieldCodec<EventList>::Write(const EventList& v, FieldContext& ctx) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& b : v.bindings) {
    nlohmann::json e = {{"target", FieldCodec<Ref<GameObject>>::Write(b.target, ctx)}, {"method", b.method}};
    // Leaving the key out makes Read give back an empty argument.
    if (!std::holds_alternative<std::monostate>(b.arg)) e["arg"] = ValueToJson(b.arg, ctx);
    out.push_back(std::move(e));
  }
  return out;
}

void FieldCodec<EventList>::Remap(EventList& v, const ObjectRemap& m) {
  for (auto& b : v.bindings) {
    FieldCodec<Ref<GameObject>>::Remap(b.target, m);
    // An argument may hold an object reference too, which must follow the copy just as the target
    // does.
    if (auto* r = std::get_if<Ref<GameObject>>(&b.arg)) FieldCodec<Ref<GameObject>>::Remap(*r, m);
  }
}

}  // namespace engine
