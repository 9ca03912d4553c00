/*
 * Keeps a tree of volume groups in a flat list and works out the linear gain of each, so that
 * reading a gain is a plain lookup. Named parameters sit beside the groups; setting one that is
 * tied to a group changes that group's volume and recomputes every gain. Load builds a mixer from
 * JSON through the same calls that code would use, groups first and parameters second, because
 * parameters refer to groups by name. Finished mixers are cached by full path and shared, so a
 * parameter set through one user is heard by all.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
std::map<std::filesystem::path, std::shared_ptr<AudioMixer>>& Cache() {
  static std::map<std::filesystem::path, std::shared_ptr<AudioMixer>> cache;
  return cache;
}
}  // namespace

std::string_view AudioMixerGroup::name() const {
  return *this ? std::string_view(mixer->groupName(index)) : std::string_view();
}

// An empty group handle gives gain 1, so a sound routed to no group plays unchanged.
float AudioMixerGroup::gain() const {
  return *this ? mixer->GroupGain(index) : 1.0f;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // Master is always group 0 and the only group without a parent; AddGroup relies on it being
  // there as the fallback parent.
  groups_.push_back({"Master", -1, 0.0f, 1.0f});
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  return std::make_shared<AudioMixer>(std::move(name));
}

void AudioMixer::ClearCache() {
  Cache().clear();
}

float AudioMixer::DbToGain(float db) {
  // The negated comparison also sends NaN to silence. Above the threshold 20 dB is a factor of
  // ten, so 0 dB gives 1 and 20 dB gives 10.
  if (!(db > kSilentDb)) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

int AudioMixer::AddGroup(std::string name, int parent, float volumeDb) {
  // Only groups already in the list are accepted as parents, which keeps parents ahead of children
  // and rules out cycles. Anything else hangs under Master.
  if (parent < 0 || parent >= groupCount()) parent = 0;
  groups_.push_back({std::move(name), parent, volumeDb, 1.0f});
  RefreshGains();
  return groupCount() - 1;
}

// The first match wins if names repeat. The handle shares ownership of the mixer, so the mixer
// must itself be held by a shared_ptr, as Create ensures.
AudioMixerGroup AudioMixer::FindGroup(std::string_view name) {
  for (int i = 0; i < groupCount(); ++i)
    if (groups_[static_cast<size_t>(i)].name == name) return {shared_from_this(), i};
  return {};
}

float AudioMixer::GroupGain(int index) const {
  if (index < 0 || index >= groupCount()) return 1.0f;
  return groups_[static_cast<size_t>(index)].gain;
}

void AudioMixer::RefreshGains() {
  // Parents always come before their children, so one pass in order is enough.
  for (auto& g : groups_) {
    const float own = DbToGain(g.volumeDb);
    // The parent's gain was already refreshed in this pass. In decibels the volumes add up: 20 dB
    // under a 20 dB parent gives 10 * 10 = 100.
    g.gain = g.parent < 0 ? own : own * groups_[static_cast<size_t>(g.parent)].gain;
  }
}

void AudioMixer::ExposeVolume(std::string parameter, int group) {
  if (group < 0 || group >= groupCount()) return;
  // The volume at this moment becomes both the current value and the one ClearFloat returns to, so
  // later changes to the group do not alter the reset value.
  const float v = groups_[static_cast<size_t>(group)].volumeDb;
  parameters_.push_back({std::move(parameter), group, v, v});
}

void AudioMixer::ExposeParameter(std::string parameter, float value) {
  // Group -1 marks a parameter that only stores a number; SetFloat then leaves the gains alone.
  parameters_.push_back({std::move(parameter), -1, value, value});
}

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  Parameter* p = FindParameter(parameter);
  // A non-finite value is refused before anything is stored, so it cannot spread through the gains
  // of child groups.
  if (!p || !std::isfinite(value)) return false;
  p->value = value;
  if (p->group >= 0) {
    groups_[static_cast<size_t>(p->group)].volumeDb = value;
    RefreshGains();
  }
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  for (const auto& p : parameters_)
    if (p.name == parameter) {
      value = p.value;
      return true;
    }
  return false;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  Parameter* p = FindParameter(parameter);
  // Resetting goes through SetFloat so that a tied group's volume and the gains follow.
  return p && SetFloat(parameter, p->initial);
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::filesystem::path& file, std::string& error) {
  const auto full = (file.is_absolute() ? file : AudioClip::contentRoot() / file).lexically_normal();
  auto& cache = Cache();
  if (auto it = cache.find(full); it != cache.end()) return it->second;

  const std::string where = "mixer '" + full.string() + "'";
  std::ifstream in(full);
  if (!in) {
    error = where + ": cannot open the file";
    return nullptr;
  }
  // With exceptions turned off, bad syntax comes back as a discarded value and is reported like
  // any other error.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = where + ": not a JSON object";
    return nullptr;
  }
  // The pointer names the offending element, such as "/groups/2/parent".
  auto fail = [&](const std::string& pointer, const std::string& message) {
    error = where + ": " + pointer + ": " + message;
    return nullptr;
  };
  auto mixer = Create(j.value("name", file.stem().string()));
  mixer->path_ = file;
  // The conditional yields a temporary copy in either case, and the const reference keeps it alive
  // to the end of the function.
  const auto& groups = j.contains("groups") ? j["groups"] : nlohmann::json::array();
  if (!groups.is_array()) return fail("/groups", "expected an array of groups");
  for (size_t i = 0; i < groups.size(); ++i) {
    const auto& g = groups[i];
    const std::string at = "/groups/" + std::to_string(i);
    if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
      return fail(at, "expected {\"name\": ..., \"parent\": ..., \"volume\": dB}");
    int parent = 0;
    if (g.contains("parent")) {
      if (!g["parent"].is_string()) return fail(at + "/parent", "expected the name of an earlier group");
      // Groups are added in file order, so a parent is found only if it was listed earlier; Master
      // is there from the start. Without a parent entry the group goes under Master.
      auto p = mixer->FindGroup(g["parent"].get<std::string>());
      if (!p) return fail(at + "/parent", "no earlier group named '" + g["parent"].get<std::string>() + "'");
      parent = p.index;
    }
    float volume = 0;
    if (g.contains("volume")) {
      if (!g["volume"].is_number()) return fail(at + "/volume", "expected a volume in dB");
      volume = g["volume"].get<float>();
    }
    mixer->AddGroup(g["name"].get<std::string>(), parent, volume);
  }
  const auto& exposed = j.contains("exposed") ? j["exposed"] : nlohmann::json::array();
  if (!exposed.is_array()) return fail("/exposed", "expected an array of parameters");
  for (size_t i = 0; i < exposed.size(); ++i) {
    const auto& e = exposed[i];
    const std::string at = "/exposed/" + std::to_string(i);
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
      return fail(at, "expected {\"name\": ..., \"group\": ...} or {\"name\": ..., \"value\": ...}");
    // When an entry has both a group and a value, the group decides and the value is not read.
    if (e.contains("group")) {
      if (!e["group"].is_string()) return fail(at + "/group", "expected a group name");
      auto g = mixer->FindGroup(e["group"].get<std::string>());
      if (!g) return fail(at + "/group", "no group named '" + e["group"].get<std::string>() + "'");
      mixer->ExposeVolume(e["name"].get<std::string>(), g.index);
    } else {
      float value = 0;
      if (e.contains("value")) {
        if (!e["value"].is_number()) return fail(at + "/value", "expected a number");
        value = e["value"].get<float>();
      }
      mixer->ExposeParameter(e["name"].get<std::string>(), value);
    }
  }
  // Caching comes last, so a mixer that failed halfway is dropped and never shared.
  cache.emplace(full, mixer);
  return mixer;
}

}  // namespace engine
