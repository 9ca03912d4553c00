/*
 * Keeps typed parameter values and a current state name for scripts to set and read. Overloads
 * that take a name turn it into a process-wide number with StringToHash, and the typed getters and
 * setters then go through Find, which turns the number back into a name and searches this
 * animator's own list. The number tables are shared by all animators; the values, the state and
 * the list of names already warned about belong to each one.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {
// The is_transparent tag, together with std::equal_to<>, lets the map be searched with a
// string_view without building a std::string for each lookup.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
std::unordered_map<std::string, int, NameHash, std::equal_to<>>& Ids() {
  static std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
  return ids;
}
std::vector<std::string>& IdNames() {
  static std::vector<std::string> names;
  return names;
}
const char* TypeText(AnimatorParameterType t) {
  for (const auto& [n, v] : EnumNames<AnimatorParameterType>::values)
    if (v == t) return n.data();
  return "?";
}
}  // namespace

// The number is not a hash but the name's index in IdNames: the first new name gets 0, the next 1.
// The map and the vector must grow together, or Find would turn a number into the wrong name.
int Animator::StringToHash(std::string_view name) {
  auto& ids = Ids();
  auto it = ids.find(name);
  if (it != ids.end()) return it->second;
  const int id = static_cast<int>(IdNames().size());
  IdNames().emplace_back(name);
  ids.emplace(std::string(name), id);
  return id;
}

// A state chosen by Play before Awake is kept; the default only fills an empty one.
void Animator::Awake() {
  if (live_.state.empty()) live_.state = defaultState;
}

// Matches by name first and type second, so a parameter of the wrong type gives null just as a
// missing one does. Both cases share the warned list, so a name is reported once per animator
// whichever problem came first.
AnimatorParameter* Animator::Find(int id, AnimatorParameterType type, std::string_view name) const {
  // A number that was never handed out becomes an empty name.
  const std::string& wanted = id >= 0 && static_cast<size_t>(id) < IdNames().size()
                                  ? IdNames()[static_cast<size_t>(id)]
                                  : std::string();
  for (const AnimatorParameter& p : parameters)
    if (p.name == wanted) {
      // Getters and setters share this const search, so the constness is cast away for the
      // setters, which write through the pointer.
      if (p.type == type) return const_cast<AnimatorParameter*>(&p);
      if (std::find(live_.warned.begin(), live_.warned.end(), wanted) == live_.warned.end()) {
        live_.warned.push_back(wanted);
        Debug::LogWarning("Animator on '{}': parameter '{}' is a {}, not a {}",
                          owner() ? gameObject().name() : "", wanted, TypeText(p.type), TypeText(type));
      }
      return nullptr;
    }
  const std::string key(name.empty() ? std::string_view(wanted) : name);
  if (std::find(live_.warned.begin(), live_.warned.end(), key) == live_.warned.end()) {
    live_.warned.push_back(key);
    Debug::LogWarning("Animator on '{}': no parameter named '{}'", owner() ? gameObject().name() : "", key);
  }
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float v) {
  SetFloat(StringToHash(name), v);
}
void Animator::SetFloat(int id, float v) {
  if (auto* p = Find(id, AnimatorParameterType::Float, {})) p->value = v;
}
float Animator::GetFloat(std::string_view name) const {
  return GetFloat(StringToHash(name));
}
float Animator::GetFloat(int id) const {
  const auto* p = Find(id, AnimatorParameterType::Float, {});
  return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int v) {
  if (auto* p = Find(StringToHash(name), AnimatorParameterType::Int, name)) p->value = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view name) const {
  const auto* p = Find(StringToHash(name), AnimatorParameterType::Int, name);
  // Ints are stored as floats and rounded to the nearest on reading, so a value of 2.6 given
  // through AddParameter reads as 3.
  return p ? static_cast<int>(std::lround(p->value)) : 0;
}
void Animator::SetBool(std::string_view name, bool v) {
  SetBool(StringToHash(name), v);
}
void Animator::SetBool(int id, bool v) {
  if (auto* p = Find(id, AnimatorParameterType::Bool, {})) p->value = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  return GetBool(StringToHash(name));
}
bool Animator::GetBool(int id) const {
  const auto* p = Find(id, AnimatorParameterType::Bool, {});
  return p && p->value != 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (auto* p = Find(StringToHash(name), AnimatorParameterType::Trigger, name)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = Find(StringToHash(name), AnimatorParameterType::Trigger, name)) p->value = 0;
}
bool Animator::GetTrigger(std::string_view name) const {
  const auto* p = Find(StringToHash(name), AnimatorParameterType::Trigger, name);
  return p && p->value != 0;
}

bool Animator::HasParameter(std::string_view name) const {
  return std::any_of(parameters.begin(), parameters.end(),
                     [&](const AnimatorParameter& p) { return p.name == name; });
}

// An existing name keeps its place in the list but loses its old value too: without a value
// argument it goes back to 0.
void Animator::AddParameter(std::string name, AnimatorParameterType type, float value) {
  for (AnimatorParameter& p : parameters)
    if (p.name == name) {
      p.type = type;
      p.value = value;
      return;
    }
  parameters.push_back({std::move(name), type, value});
}

// Any name is accepted and stored, as there is no list of states to check it against.
void Animator::Play(std::string_view stateName) {
  live_.state = std::string(stateName);
}

}  // namespace engine
