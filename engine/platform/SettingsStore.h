#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The player's saved data: named ints, floats and texts, written through to `<dataDir>/prefs.sqlite` at
/// every change so that a killed game loses nothing; reads come from a cache kept in step with the file.
class SettingsStore {
 public:
  /// Opens or creates the store in `dataDir`. A damaged file is moved aside and a fresh one started; a folder
  /// that cannot be written gives an in-memory store. Both are logged. Never throws, never returns null.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& dataDir);
  /// A store that keeps its values for this process only.
  static std::unique_ptr<SettingsStore> InMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// Each set replaces the key's value and type. When the file cannot be written the value is still kept for
  /// this session, and saved with the next write that succeeds.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  /// Each get returns `def` when the key is absent or holds another type.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// False for an in-memory store (asked for, or the fallback when the data folder could not be used).
  bool persistent() const { return db_ != nullptr; }
  /// The database file, or an empty path for an in-memory store.
  std::filesystem::path file() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  enum class OpenResult { Ok, Damaged, Failed };

  SettingsStore() = default;

  OpenResult TryOpen(const std::filesystem::path& file, std::string& reason);
  OpenResult CheckAndLoad(std::string& reason);
  bool Prepare(sqlite3_stmt*& stmt, const char* sql, std::string& reason);
  void Close();

  template <typename T>
  void Set(std::string_view key, T&& value);
  template <typename T>
  const T* Find(std::string_view key) const;

  void WriteValue(std::string_view key, const Value& value);
  void WriteDelete(std::string_view key);
  void WriteDeleteAll();
  int StepUpsert(std::string_view key, const Value& value);
  int StepDelete(std::string_view key);
  int StepDeleteAll();
  bool FlushPending();
  void OnWriteFailed(int rc);
  void OnWriteRecovered();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  ValueMap values_;
  // Keys whose value in the file differs from the cache because a write failed; they are written again,
  // with everything else, by the next change.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> pending_;
  bool pendingDeleteAll_ = false;
  bool writeFailing_ = false;
};

}  // namespace engine
