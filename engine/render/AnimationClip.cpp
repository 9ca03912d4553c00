/*
 * Reads clips from their JSON scene form, writes them back, and brings them into the shape
 * playback relies on: events sorted by time and a settled length. FromJson takes the entries one
 * by one and throws a FieldError at the first bad value, so a caller gets a complete clip or none.
 * It then calls Finish, and checks event times only after that, because the length may itself come
 * from the keys and events. ToJson writes one curve per axis, so a whole-vector curve comes back
 * as three.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Base property of a whole-vector curve: position, rotation or scale; -1 for anything else.
int VectorBase(std::string_view name) {
  // Callers add 0, 1 or 2 to the result for x, y and z, so the three axes of each property must
  // stay consecutive in AnimatedProperty.
  const std::string n = Lower(name);
  if (n == "position" || n == "localposition") return static_cast<int>(AnimatedProperty::PositionX);
  if (n == "rotation" || n == "localrotation" || n == "eulerangles" || n == "localeulerangles")
    return static_cast<int>(AnimatedProperty::RotationX);
  if (n == "scale" || n == "localscale") return static_cast<int>(AnimatedProperty::ScaleX);
  return -1;
}

constexpr const char* kPropertyHelp = "position, rotation, scale, their axes such as position.y, or active";

const char* PropertyText(AnimatedProperty p) {
  // Indexed by the enum's value, so the order must match AnimatedProperty. ParseCurve accepts each
  // of these names, which lets written clips be read again.
  static constexpr const char* kNames[] = {"position.x", "position.y", "position.z", "rotation.x",
                                           "rotation.y", "rotation.z", "scale.x",    "scale.y",
                                           "scale.z",    "active"};
  return kNames[static_cast<int>(p)];
}

WrapMode ParseWrap(const nlohmann::json& j) {
  if (!j.is_string()) throw FieldError("expected a wrap mode name", "/wrap");
  const std::string n = Lower(j.get<std::string>());
  // Both sides are lowered, so "pingPong" in a scene matches the enum name "PingPong".
  for (const auto& [name, mode] : EnumNames<WrapMode>::values)
    if (Lower(name) == n) return mode;
  throw FieldError(
      "unknown wrap mode '" + j.get<std::string>() + "' (once, loop, pingPong, clampForever, default)",
      "/wrap");
}

Value ParseArg(const nlohmann::json& j, const std::string& where) {
  // Null gives the same empty value as leaving the argument out.
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  // Must come before the general number test, which integers pass too: 3 stays an int, while 3.0
  // becomes a float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  throw FieldError("an event argument is a boolean, number or text", where);
}

nlohmann::json ArgJson(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return nullptr;
}

float Number(const nlohmann::json& j, const std::string& where) {
  if (!j.is_number()) throw FieldError("expected a number", where);
  return j.get<float>();
}

// Appends one curve for a single property or three for a whole vector, and only after every key
// has been checked, so a throw leaves the clip's curves as they were.
void ParseCurve(const nlohmann::json& c, const std::string& at, AnimationClip& clip) {
  if (!c.is_object()) throw FieldError("a curve is an object with property and keys", at);
  // Unknown entries are errors, so a misspelt key is reported instead of being silently ignored.
  for (const auto& [key, value] : c.items())
    if (key != "path" && key != "property" && key != "keys")
      throw FieldError("unknown curve entry '" + key + "' (path, property, keys)", at + "/" + key);
  std::string path;
  if (c.contains("path")) {
    if (!c["path"].is_string()) throw FieldError("expected a text", at + "/path");
    path = c["path"].get<std::string>();
  }
  if (!c.contains("property") || !c["property"].is_string())
    throw FieldError(std::string("expected a property name: ") + kPropertyHelp, at + "/property");
  const std::string prop = c["property"].get<std::string>();
  int first = -1, count = 1;
  if (const int base = VectorBase(prop); base >= 0) {
    first = base;
    count = 3;
  } else if (Lower(prop) == "active" || Lower(prop) == "isactive") {
    first = static_cast<int>(AnimatedProperty::Active);
  } else if (const size_t dot = prop.rfind('.'); dot != std::string::npos && dot + 2 == prop.size()) {
    // Reached only when exactly one character follows the last dot. "position.y" gives PositionX +
    // 1, which is PositionY; "position.w" leaves first at -1 and is rejected below.
    const int base = VectorBase(std::string_view(prop).substr(0, dot));
    const char axis = static_cast<char>(std::tolower(static_cast<unsigned char>(prop.back())));
    if (base >= 0 && axis >= 'x' && axis <= 'z') first = base + (axis - 'x');
  }
  if (first < 0)
    throw FieldError("unknown property '" + prop + "' (" + kPropertyHelp + ")", at + "/property");
  if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
    throw FieldError("expected a list of keys [[time, value], ...]", at + "/keys");
  std::vector<std::vector<Keyframe>> keys(static_cast<size_t>(count));
  const auto& list = c["keys"];
  for (size_t k = 0; k < list.size(); ++k) {
    const std::string kat = at + "/keys/" + std::to_string(k);
    const auto& key = list[k];
    if (!key.is_array() || key.size() != 2)
      throw FieldError(count == 3 ? "a key is [time, [x, y, z]]" : "a key is [time, value]", kat);
    const float time = Number(key[0], kat + "/0");
    // Equal times are allowed and make a jump in the value. Checking the first list is enough,
    // since the lists for all axes grow together with the same times.
    if (!keys[0].empty() && time < keys[0].back().time)
      throw FieldError("keys must be in time order", kat + "/0");
    if (count == 1) {
      keys[0].push_back({time, Number(key[1], kat + "/1")});
    } else {
      if (!key[1].is_array() || key[1].size() != 3) throw FieldError("expected [x, y, z]", kat + "/1");
      for (int a = 0; a < 3; ++a)
        keys[static_cast<size_t>(a)].push_back(
            {time, Number(key[1][static_cast<size_t>(a)], kat + "/1/" + std::to_string(a))});
    }
  }
  // Activity holds its value between keys. Joined by a line, keys [0, 0] and [0.5, 1] would reach
  // the 0.5 threshold at 0.25 s and switch the object on too early.
  const bool stepped = first == static_cast<int>(AnimatedProperty::Active);
  for (int a = 0; a < count; ++a)
    clip.curves.push_back({path, static_cast<AnimatedProperty>(first + a),
                           AnimationCurve(std::move(keys[static_cast<size_t>(a)]), stepped)});
}

}  // namespace

void AnimationClip::Finish() {
  // The stable sort keeps events with the same time in the order they were written.
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // A length of 0 counts as not set, even when written out. Keys ending at 1 with an event at 1.5
  // give 1.5; a positive length is kept, even if keys lie beyond it.
  if (length <= 0) {
    for (const Curve& c : curves) length = std::max(length, c.curve.endTime());
    for (const AnimationEvent& e : events) length = std::max(length, e.time);
  }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j) {
  if (!j.is_object())
    throw FieldError("expected a clip {\"name\": ..., \"curves\": [...]} or a clip file path");
  auto clip = std::make_shared<AnimationClip>();
  for (const auto& [key, value] : j.items()) {
    if (key == "name") {
      if (!value.is_string()) throw FieldError("expected a text", "/name");
      clip->name = value.get<std::string>();
    } else if (key == "length") {
      clip->length = Number(value, "/length");
      if (clip->length < 0) throw FieldError("a clip's length cannot be negative", "/length");
    } else if (key == "wrap") {
      clip->wrapMode = ParseWrap(value);
    } else if (key == "curves") {
      if (!value.is_array()) throw FieldError("expected a list of curves", "/curves");
      for (size_t i = 0; i < value.size(); ++i) ParseCurve(value[i], "/curves/" + std::to_string(i), *clip);
    } else if (key == "events") {
      if (!value.is_array()) throw FieldError("expected a list of events", "/events");
      for (size_t i = 0; i < value.size(); ++i) {
        const std::string at = "/events/" + std::to_string(i);
        const auto& e = value[i];
        if (!e.is_object()) throw FieldError("an event is {\"time\": t, \"function\": \"name\"}", at);
        // An event without a "time" stays at 0; one without a "function" is rejected once its
        // entries are read.
        AnimationEvent ev;
        for (const auto& [ek, evalue] : e.items()) {
          if (ek == "time") {
            ev.time = Number(evalue, at + "/time");
          } else if (ek == "function") {
            if (!evalue.is_string() || evalue.get<std::string>().empty())
              throw FieldError("expected a method name", at + "/function");
            ev.functionName = evalue.get<std::string>();
          } else if (ek == "arg") {
            ev.arg = ParseArg(evalue, at + "/arg");
          } else {
            throw FieldError("unknown event entry '" + ek + "' (time, function, arg)", at + "/" + ek);
          }
        }
        if (ev.functionName.empty()) throw FieldError("an event needs a \"function\"", at);
        clip->events.push_back(std::move(ev));
      }
    } else {
      throw FieldError("unknown clip entry '" + key + "' (name, length, wrap, curves, events)", "/" + key);
    }
  }
  if (clip->name.empty()) throw FieldError("a clip needs a \"name\"", "/name");
  clip->Finish();
  // Both ends are allowed: with length 2 an event at 2 passes and one at 2.5 throws. When the
  // length was derived, only a negative time can fail here.
  for (size_t i = 0; i < clip->events.size(); ++i)
    if (clip->events[i].time < 0 || clip->events[i].time > clip->length)
      throw FieldError("event '" + clip->events[i].functionName + "' lies outside the clip (0 to " +
                           std::to_string(clip->length) + " s)",
                       "/events/" + std::to_string(i));
  return clip;
}

nlohmann::json AnimationClip::ToJson() const {
  nlohmann::json j;
  j["name"] = name;
  // Written even when it was derived, so reading the result back treats it as an explicit length.
  j["length"] = length;
  for (const auto& [n, mode] : EnumNames<WrapMode>::values)
    if (mode == wrapMode) j["wrap"] = std::string(n);
  nlohmann::json cs = nlohmann::json::array();
  for (const Curve& c : curves) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : c.curve.keys()) keys.push_back({k.time, k.value});
    nlohmann::json cj = {{"property", PropertyText(c.property)}, {"keys", keys}};
    // An absent path reads back as empty, meaning the animated object itself.
    if (!c.path.empty()) cj["path"] = c.path;
    cs.push_back(cj);
  }
  j["curves"] = cs;
  nlohmann::json es = nlohmann::json::array();
  for (const AnimationEvent& e : events) {
    nlohmann::json ej = {{"time", e.time}, {"function", e.functionName}};
    // An empty argument is left out, which reads back as the same empty value.
    if (!std::holds_alternative<std::monostate>(e.arg)) ej["arg"] = ArgJson(e.arg);
    es.push_back(ej);
  }
  j["events"] = es;
  return j;
}

}  // namespace engine
