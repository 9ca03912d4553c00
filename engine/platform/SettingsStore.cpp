/*
 * Serves settings from a map in memory and writes each change through to an SQLite file. Open
 * tries the file, moves a damaged one aside and tries once more; if no file can be used, db_ stays
 * null and the Write methods return at once. CheckAndLoad validates the file, prepares the
 * statements and fills values_, so gets do not touch the database. Setters change the map first
 * and then the file; after a failed write, changed keys gather in pending_ and each later change
 * tries to write them all in one transaction.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <system_error>

#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";
// Marks the file as ours ("RVBD"), so another program's database that happens to sit here is told apart.
constexpr int kApplicationId = 0x52564244;
// Must equal the user_version that kCreateSchema writes; if only one of them changes, a file made
// by one run is refused at the next open.
constexpr int kSchemaVersion = 1;

// The table, the application id and the version go in as one transaction, so a crash cannot leave
// the table without the marks CheckAndLoad looks for. The value column has no declared type, so
// SQLite stores integers, reals and texts as they are bound, without converting them.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type TEXT NOT NULL CHECK (type IN ('int', 'float', 'text')),"
    "  value"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1381384772;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1381384772, "the schema text spells the application id in decimal");

// Extended codes carry the primary code in their low byte: 267, a kind of corruption, gives 267 &
// 0xff = 11, which is SQLITE_CORRUPT.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The detailed message lives in the handle, so it has to be fetched before Close; with no handle
// only the general text for the code is left.
std::string Describe(sqlite3* db, int rc) {
  const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return fmt::format("{} (code {})", message, rc);
}

// One row, one column of a pragma or query; an empty result is an error of its own.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    // The text belongs to the statement and goes away with the finalize below, so it is copied
    // here. SQL NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    out.assign(text != nullptr ? text : "");
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_EMPTY;
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Leaves `out` as it was when the query fails.
int QueryInt(sqlite3* db, const char* sql, int& out) {
  std::string text;
  const int rc = QueryText(db, sql, text);
  if (rc == SQLITE_OK) out = std::atoi(text.c_str());
  return rc;
}

// Runs a kept statement once and readies it for the next call, whatever happened.
int Run(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  // The bindings only borrow the caller's text, so they are dropped before that text can go away.
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// A null pointer would bind SQL NULL, which is not an empty text.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // SQLITE_STATIC means SQLite does not copy the bytes: `text` must live until Run has stepped the
  // statement, which is why the Step methods bind and run within one call.
  sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// UTC keeps the name independent of the local time zone. With a four-digit year the text is 16
// characters, so it fits the buffer.
std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
  return buffer;
}

// Moves the file and its companions to one free `.damaged-<UTC time>` name, so that nothing the player had
// is deleted and a second damage in the same second does not overwrite the first.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& err) {
  static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  std::string target = base;
  // If the plain name is taken, `-1` is added, then `-2` and so on. A lone log under the name
  // counts as taken too, since renaming onto it would replace it.
  for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
    target = fmt::format("{}-{}", base, n);
  }
  fs::rename(file, target, ec);
  if (ec) {
    err = fmt::format("cannot rename it to '{}': {}", target, ec.message());
    return {};
  }
  // Each companion keeps its suffix behind the new name, so SQLite still pairs the log with the
  // moved file and changes held only in the log stay with it.
  for (const char* suffix : kCompanions) {
    const fs::path companion = file.string() + suffix;
    if (!fs::exists(companion, ec)) continue;
    fs::rename(companion, target + suffix, ec);
    if (ec) {
      err = fmt::format("cannot rename '{}' to '{}{}': {}", companion.string(), target, suffix, ec.message());
      return {};
    }
  }
  return target;
}

// The order must follow the alternatives of Value, since the index comes from the variant. The
// names are stored in the file and repeated in the CHECK of the schema, so changing one makes
// existing rows unreadable.
constexpr std::string_view TypeName(size_t index) {
  constexpr std::string_view kNames[] = {"int", "float", "text"};
  return kNames[index];
}

}  // namespace

// No database is opened, so db_ stays null and changes go no further than values_.
std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore);
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& dataDir) {
  std::unique_ptr<SettingsStore> store(new SettingsStore);
  const std::filesystem::path file = dataDir / kFileName;
  try {
    std::string err;
    if (!EnsureDir(dataDir, err)) {
      Debug::LogError("settings: {}; settings are kept in memory for this session and will not be saved",
                      err);
      return store;
    }
    std::string reason;
    OpenResult result = store->TryOpen(file, reason);
    // Only damage gets the file moved. A Failed result, such as a locked, read-only or newer file,
    // leaves it in place for a later start.
    if (result == OpenResult::Damaged) {
      const std::filesystem::path aside = MoveAside(file, err);
      if (aside.empty()) {
        Debug::LogError(
            "settings: '{}' is damaged ({}) and could not be set aside: {}; settings are kept in memory for "
            "this session and will not be saved",
            file.string(), reason, err);
        return store;
      }
      Debug::LogWarning("settings: '{}' was damaged ({}); moved it aside as '{}' and started a fresh store",
                        file.string(), reason, aside.filename().string());
      // The old name is free now, so this creates a new file. It is tried only once: a second
      // failure of either kind falls through to the error below, and the store works in memory.
      result = store->TryOpen(file, reason);
    }
    if (result != OpenResult::Ok) {
      Debug::LogError(
          "settings: cannot open '{}': {}; settings are kept in memory for this session and will not be "
          "saved",
          file.string(), reason);
    }
  } catch (const std::exception& e) {
    // The exception may have come halfway through loading, so the handle and the values read so
    // far are dropped, which leaves an empty in-memory store.
    store->Close();
    store->values_.clear();
    Debug::LogError("settings: cannot open '{}': {}; settings are kept in memory for this session",
                    file.string(), e.what());
  }
  return store;
}

SettingsStore::~SettingsStore() {
  Close();
}

// Statements are finalized before their connection is closed. Finalizing null does nothing, so
// this also works on a half-prepared store and when called twice. The cached values are left for
// the caller to clear.
void SettingsStore::Close() {
  for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
  file_.clear();
}

SettingsStore::OpenResult SettingsStore::TryOpen(const std::filesystem::path& file, std::string& reason) {
  values_.clear();
  {
    // SQLite takes an empty file for a new database, but this store writes its table as soon as it is made:
    // an empty file is a store cut short (or emptied), not a new one. With write-ahead logging the data may
    // still all be in the log, which makes an empty main file sound.
    std::error_code ec;
    const std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec &&
        !(std::filesystem::is_regular_file(wal, ec) && std::filesystem::file_size(wal, ec) > 0)) {
      reason = "the file is empty (0 bytes)";
      return OpenResult::Damaged;
    }
  }
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails; Describe reads the message from
  // it, and Close must still release it.
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    Close();
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  }
  file_ = file;
  sqlite3_extended_result_codes(db_, 1);
  // Until the file has passed its checks, closing must not fold its write-ahead log into it or delete the
  // log: both go aside untouched if the file turns out damaged.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite quietly falls back to reading when the file may not be written; every later set would then fail.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    Close();
    return OpenResult::Failed;
  }
  // Another copy of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(db_, 2000);
  const OpenResult result = CheckAndLoad(reason);
  if (result != OpenResult::Ok) {
    Close();
    // CheckAndLoad can fail after reading some rows, and a partial set of values must not pass for
    // the player's settings.
    values_.clear();
    return result;
  }
  // The file has passed, so closing may again fold the log into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return result;
}

// The order of steps matters: the integrity, id, version and column checks come before the switch
// to write-ahead logging, the first step that changes the file, so a foreign or newer file is
// turned down unaltered.
SettingsStore::OpenResult SettingsStore::CheckAndLoad(std::string& reason) {
  const auto fail = [&](int rc, std::string_view what) {
    reason = fmt::format("{}: {}", what, Describe(db_, rc));
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
  };
  // Reading the schema is the first touch of the file's contents: a file that is no database fails here.
  int objects = 0;
  if (int rc = QueryInt(db_, "SELECT count(*) FROM sqlite_schema", objects); rc != SQLITE_OK) {
    return fail(rc, "reading its schema");
  }
  std::string check;
  // The argument 1 stops the check at the first problem, which is enough to call the file damaged.
  // A sound file gives the single row "ok".
  if (int rc = QueryText(db_, "PRAGMA quick_check(1)", check); rc != SQLITE_OK) {
    return fail(rc, "checking it");
  }
  if (check != "ok") {
    reason = fmt::format("check failed: {}", check);
    return OpenResult::Damaged;
  }
  int applicationId = 0;
  int version = 0;
  if (int rc = QueryInt(db_, "PRAGMA application_id", applicationId); rc != SQLITE_OK) {
    return fail(rc, "reading its header");
  }
  if (int rc = QueryInt(db_, "PRAGMA user_version", version); rc != SQLITE_OK) {
    return fail(rc, "reading its header");
  }
  // A new database has no objects and 0 in both marks. One that has tables but an application id
  // of 0 is not fresh, so it fails the id test below instead of getting our table added.
  const bool fresh = objects == 0 && applicationId == 0 && version == 0;
  if (!fresh) {
    if (applicationId != kApplicationId) {
      reason = fmt::format("not a settings file of this game (application id {:#x})",
                           static_cast<unsigned>(applicationId));
      return OpenResult::Damaged;
    }
    // Tested before the columns, since a newer schema may have other columns and would then be
    // moved aside as damaged.
    if (version > kSchemaVersion) {
      // A newer build's progress: leave it untouched for that build rather than set it aside.
      reason = fmt::format("it was written by a newer version of the game (schema {}, this one reads {})",
                           version, kSchemaVersion);
      return OpenResult::Failed;
    }
    std::string columns;
    // Sorting by `cid` gives the columns in declared order. If the table is missing, group_concat
    // yields NULL, which QueryText turns into an empty text that fails the comparison below.
    if (int rc = QueryText(db_,
                           "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') "
                           "ORDER BY cid)",
                           columns);
        rc != SQLITE_OK) {
      return fail(rc, "reading its schema");
    }
    if (version != kSchemaVersion || columns != "key,type,value") {
      reason = fmt::format("unexpected schema (version {}, table 'prefs' columns '{}')", version, columns);
      return OpenResult::Damaged;
    }
  }
  std::string mode;
  if (int rc = QueryText(db_, "PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) {
    return fail(rc, "switching to write-ahead logging");
  }
  if (mode != "wal") {
    Debug::LogWarning("settings: '{}' cannot use write-ahead logging here (journal mode '{}')",
                      file_.string(), mode);
  }
  // With a write-ahead log, NORMAL keeps every committed set across a killed process; only a power cut
  // may lose the last few.
  if (int rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    return fail(rc, "setting its sync mode");
  }
  if (fresh) {
    // If another process made the table since the count above, CREATE TABLE fails with a general
    // error, so the open ends as Failed and that process's file is not moved away.
    if (int rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(rc, "creating its table");
    }
  }
  // Prepared only now because preparing fails while the table is missing. The upsert replaces type
  // and value together, so a key that goes from int to text keeps a single row.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&upsert_,
       "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [stmt, sql] : statements) {
    // Each handle goes straight into its member, so if a later one fails, Close still finalizes
    // those already prepared.
    if (int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        rc != SQLITE_OK) {
      return fail(rc, "preparing its statements");
    }
  }

  sqlite3_stmt* select = nullptr;
  if (int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
      rc != SQLITE_OK) {
    return fail(rc, "reading its values");
  }
  int unreadable = 0;
  std::string firstUnreadable;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // Built with the byte count, so a key with a zero byte inside is not cut short there.
    std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    const std::string_view type = typeText != nullptr ? typeText : "";
    const int stored = sqlite3_column_type(select, 2);
    if (type == "int" && stored == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(select, 2);
      // An integer outside 32 bits, such as 3000000000, is not narrowed: it falls through to the
      // unreadable count, with `key` not yet moved from.
      if (v >= INT32_MIN && v <= INT32_MAX) {
        values_.insert_or_assign(std::move(key), static_cast<int32_t>(v));
        continue;
      }
    } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
      // A whole number stored as an integer is accepted as well: 3 becomes 3.0f.
      values_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
      continue;
    } else if (type == "float" && stored == SQLITE_NULL) {
      // SQLite keeps no NaN: binding one stores NULL.
      values_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
      continue;
    } else if (type == "text" && stored == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
      values_.insert_or_assign(std::move(key),
                               std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 2))));
      continue;
    }
    // The row is not cached, so gets return the default and DeleteKey returns before it reaches
    // the file. Setting the key overwrites the row, and DeleteAll removes it.
    if (unreadable++ == 0) firstUnreadable = std::move(key);
  }
  sqlite3_finalize(select);
  // Only SQLITE_DONE means that all rows were read; any other code stopped the loop partway.
  if (rc != SQLITE_DONE) return fail(rc, "reading its values");
  if (unreadable > 0) {
    Debug::LogWarning(
        "settings: '{}': {} value(s) of an unknown type ignored, first under key '{}'; they stay in "
        "the file until set again",
        file_.string(), unreadable, firstUnreadable);
  }
  return OpenResult::Ok;
}

// Null stands both for an absent key and for a value of another type. The pointer leads into the
// map, so it is good only until that key is changed or erased.
template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

template <typename T>
void SettingsStore::Set(std::string_view key, T&& value) {
  // The cache is updated before the file because FlushPending writes whatever values_ holds at
  // that moment. Assigning to the variant also changes its type when the new value has another
  // one.
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), Value(std::forward<T>(value))).first;
  } else {
    it->second = std::forward<T>(value);
  }
  WriteValue(key, it->second);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  if (auto it = values_.find(key); it != values_.end()) {
    // A key that already holds a text reuses its string; otherwise Set builds a new one and
    // replaces the old type.
    if (auto* text = std::get_if<std::string>(&it->second)) {
      text->assign(value);
      WriteValue(key, it->second);
      return;
    }
  }
  Set(key, std::string(value));
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t def) const {
  const auto* v = Find<int32_t>(key);
  return v != nullptr ? *v : def;
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
  const auto* v = Find<float>(key);
  return v != nullptr ? *v : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
  const auto* v = Find<std::string>(key);
  return v != nullptr ? *v : std::string(def);
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  // Erased before the write, since FlushPending takes a pending key that is absent from values_ as
  // one to delete.
  values_.erase(it);
  WriteDelete(key);
}

void SettingsStore::DeleteAll() {
  values_.clear();
  WriteDeleteAll();
}

int SettingsStore::StepUpsert(std::string_view key, const Value& value) {
  BindText(upsert_, 1, key);
  BindText(upsert_, 2, TypeName(value.index()));
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    // A double holds every float value exactly, so the cast back on loading gives the same number.
    sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
  } else {
    BindText(upsert_, 3, std::get<std::string>(value));
  }
  return Run(upsert_);
}

int SettingsStore::StepDelete(std::string_view key) {
  BindText(delete_, 1, key);
  return Run(delete_);
}

int SettingsStore::StepDeleteAll() {
  return Run(deleteAll_);
}

void SettingsStore::WriteValue(std::string_view key, const Value& value) {
  if (db_ == nullptr) return;
  // While writes fail, the key is only queued and the flush tries everything at once. If setting
  // "volume" fails and "level" is set next, pending_ holds both keys and one transaction saves
  // them. Keys are queued without values, so setting "volume" twice writes just the latest one.
  if (writeFailing_) {
    pending_.emplace(key);
    FlushPending();
    return;
  }
  if (int rc = StepUpsert(key, value); rc != SQLITE_OK) {
    pending_.emplace(key);
    OnWriteFailed(rc);
  }
}

void SettingsStore::WriteDelete(std::string_view key) {
  if (db_ == nullptr) return;
  // The queued key has no entry in values_ any more, which makes the flush delete its row.
  if (writeFailing_) {
    pending_.emplace(key);
    FlushPending();
    return;
  }
  if (int rc = StepDelete(key); rc != SQLITE_OK) {
    pending_.emplace(key);
    OnWriteFailed(rc);
  }
}

void SettingsStore::WriteDeleteAll() {
  if (db_ == nullptr) return;
  // Deleting everything overrides the changes queued so far. Keys set afterwards are queued again
  // and written after the deletion.
  pending_.clear();
  if (writeFailing_) {
    pendingDeleteAll_ = true;
    FlushPending();
    return;
  }
  if (int rc = StepDeleteAll(); rc != SQLITE_OK) {
    pendingDeleteAll_ = true;
    OnWriteFailed(rc);
  }
}

bool SettingsStore::FlushPending() {
  // Takes the write lock at the start, waiting up to the 2000 ms set in TryOpen while another
  // process holds it.
  int rc = Run(begin_);
  // Must come before the loop, or it would wipe the rows the loop has just written.
  if (rc == SQLITE_OK && pendingDeleteAll_) rc = StepDeleteAll();
  for (auto key = pending_.begin(); rc == SQLITE_OK && key != pending_.end(); ++key) {
    const auto it = values_.find(*key);
    rc = it != values_.end() ? StepUpsert(*key, it->second) : StepDelete(*key);
  }
  if (rc == SQLITE_OK) rc = Run(commit_);
  if (rc != SQLITE_OK) {
    // Some errors (a full disk among them) have already rolled the transaction back.
    if (sqlite3_get_autocommit(db_) == 0) Run(rollback_);
    return false;
  }
  // Forgotten only after the commit has succeeded; a failed flush keeps the whole queue for the
  // next change.
  pending_.clear();
  pendingDeleteAll_ = false;
  OnWriteRecovered();
  return true;
}

void SettingsStore::OnWriteFailed(int rc) {
  // Only the first failure in a row is logged, so a full disk does not add an error for each set.
  if (writeFailing_) return;
  writeFailing_ = true;
  Debug::LogError(
      "settings: cannot write '{}': {}; changes are kept in memory for this session and saved once writing "
      "works again",
      file_.string(), Describe(db_, rc));
}

void SettingsStore::OnWriteRecovered() {
  // Clearing the flag sends later changes straight to the file again and lets a new failure be
  // logged.
  if (!writeFailing_) return;
  writeFailing_ = false;
  Debug::Log("settings: '{}' can be written again; the changes kept in memory are saved", file_.string());
}

}  // namespace engine
