#pragma once
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

/// The one optional argument of a method called by name (delayed calls, messages, bindings, tween
/// completions).
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

}  // namespace engine
