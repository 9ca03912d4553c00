#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Value.h"

namespace engine {

/// One call bound in a scene to a button, slider, toggle, pointer or animation event: a method by name on
/// every behaviour of the target object that has it, with an optional argument.
struct EventBinding {
  Ref<GameObject> target;
  std::string method;
  Value arg;
};

/// The calls bound to one event, made in order. A target that is gone, or has no such method, is skipped.
struct EventList {
  std::vector<EventBinding> bindings;
  void Invoke() const;
  /// Calls every binding with `arg` in place of the bound argument when the binding has none (a slider's
  /// value).
  void Invoke(const Value& arg) const;
  bool empty() const { return bindings.empty(); }
};

/// In scene files: [{"target": "@id", "method": "select", "arg": 3}, ...].
template <>
struct FieldCodec<EventList> {
  static void Read(const nlohmann::json& j, EventList& v, FieldContext& ctx);
  static nlohmann::json Write(const EventList& v, FieldContext& ctx);
  static void Remap(EventList& v, const ObjectRemap& m);
};

}  // namespace engine
