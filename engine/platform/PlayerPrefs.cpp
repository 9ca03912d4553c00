/*
 * Forwards static calls to one settings store, either the installed one or a fallback in memory.
 * Store picks between them anew on each call, so values set before Use stay in the fallback and
 * are not carried over to the installed store.
 */
#include "engine/platform/PlayerPrefs.h"

#include <memory>

#include "engine/platform/SettingsStore.h"

namespace engine {
namespace {

SettingsStore* installed = nullptr;

// Made by the first call that finds no store installed and kept until the process ends, so its
// values are still there after a later `Use(nullptr)`.
SettingsStore& Fallback() {
  static const std::unique_ptr<SettingsStore> store = SettingsStore::InMemory();
  return *store;
}

}  // namespace

void PlayerPrefs::Use(SettingsStore* store) {
  installed = store;
}

SettingsStore& PlayerPrefs::Store() {
  return installed != nullptr ? *installed : Fallback();
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t def) {
  return Store().GetInt(key, def);
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
  return Store().GetFloat(key, def);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  return Store().GetString(key, def);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}

}  // namespace engine
