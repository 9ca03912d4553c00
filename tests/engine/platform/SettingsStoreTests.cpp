/*
 * Checks that settings kept in an SQLite file come back after a close or a kill, and what happens
 * when the file is damaged, foreign, newer or cannot be written. The tests open a store on a
 * temporary folder, change it, destroy it and open the folder again, since only a new store shows
 * what the file holds. The log tells the outcomes apart: setting a file aside gives a warning,
 * while a file that cannot be used or written gives an error and the values stay in memory. Lines
 * are counted exactly, so a LogCapture must exist before the Open it watches.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using testing::FilesStartingWith;
using testing::LogCapture;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Tests damage and compare this file directly. SQLite keeps its companions under the same name
// with -wal and -shm added.
std::filesystem::path PrefsFile(const TempDir& dir) {
  return dir.path() / "prefs.sqlite";
}

// Builds a database file by hand, for files this game did not write.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The text is copied before sqlite3_free releases it. The check waits until the database is
  // closed, because a failed ASSERT returns from the function at once and would leave it open.
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A store file of several pages, written and closed cleanly by the store itself.
void MakeFullStore(const TempDir& dir) {
  auto store = SettingsStore::Open(dir.path());
  ASSERT_TRUE(store->persistent());
  // 300 values of 200 letters come to 60000 bytes, many pages of 4096, so cutting or overwriting
  // part of the file hits stored data.
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

bool SameBits(float a, float b) {
  // Compares the bit patterns, because == calls 0.0 and -0.0 equal and would miss a lost sign.
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

TEST(SettingsStore, EveryChangeSurvivesReopeningTheFolder) {
  TempDir dir;
  LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float tiny = std::numeric_limits<float>::denorm_min();
  {
    auto store = SettingsStore::Open(dir.path());
    ASSERT_TRUE(store->persistent());
    EXPECT_EQ(store->file(), PrefsFile(dir));
    store->SetInt("max", INT32_MAX);
    store->SetInt("min", INT32_MIN);
    store->SetFloat("tenth", 0.1f);
    store->SetFloat("negZero", -0.0f);
    store->SetFloat("inf", -inf);
    store->SetFloat("tiny", tiny);
    store->SetFloat("nan", nan);
    store->SetFloat("whole", 3.0f);
    store->SetString("name", "Captain");
    // The same key is set again with another type: the text must replace the number, so that
    // reading it as an int later gives the default.
    store->SetInt("retyped", 5);
    store->SetString("retyped", "now text");
    store->SetString("gone", "x");
    store->DeleteKey("gone");
    store->SetInt("overwritten", 1);
    store->SetInt("overwritten", 2);
  }
  // The first store ended with the block above, so these values are read from the file.
  auto store = SettingsStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("max"), INT32_MAX);
  EXPECT_EQ(store->GetInt("min"), INT32_MIN);
  EXPECT_TRUE(SameBits(store->GetFloat("tenth"), 0.1f));
  EXPECT_TRUE(SameBits(store->GetFloat("negZero", 1.0f), -0.0f));
  EXPECT_EQ(store->GetFloat("inf"), -inf);
  EXPECT_TRUE(SameBits(store->GetFloat("tiny"), tiny));
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetFloat("whole"), 3.0f);
  EXPECT_EQ(store->GetInt("whole", -1), -1) << "a whole float stays a float";
  EXPECT_EQ(store->GetString("name"), "Captain");
  EXPECT_EQ(store->GetString("retyped"), "now text");
  EXPECT_EQ(store->GetInt("retyped", -1), -1);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("overwritten"), 2);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

  store->DeleteAll();
  store->SetInt("after", 1);
  // Closes the store before the next Open. The assignment alone would open the new store first and
  // destroy the old one afterwards, leaving two on the file at once.
  store.reset();
  store = SettingsStore::Open(dir.path());
  EXPECT_FALSE(store->HasKey("max"));
  EXPECT_FALSE(store->HasKey("name"));
  EXPECT_EQ(store->GetInt("after"), 1);
}

TEST(SettingsStore, SetIsKeptWhenTheProcessIsKilledRightAfter) {
  TempDir dir;
  // The child does the writing and the parent opens the folder only after the child has ended, so
  // just one process has the store open at a time.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Debug::SetQuiet(true);
    auto store = SettingsStore::Open(dir.path());
    store->SetInt("LEVEL_2_LOCKED", 0);
    store->SetFloat("G_Music", 0.25f);
    store->SetString("USER_NAME", "Ada");
    store->SetInt("temp", 1);
    store->DeleteKey("temp");
    // SIGKILL cannot be caught, so no destructor, flush or SQLite close runs: what is on disk was
    // put there by the calls above. Should the child get past this line, _exit ends it normally
    // and the status check in the parent fails.
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  // The write-ahead log is still there: nothing was saved by a clean close.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite-wal"));

  LogCapture log;
  auto store = SettingsStore::Open(dir.path());
  ASSERT_TRUE(store->persistent());
  EXPECT_TRUE(store->HasKey("LEVEL_2_LOCKED"));
  EXPECT_EQ(store->GetInt("LEVEL_2_LOCKED", 1), 0);
  EXPECT_EQ(store->GetFloat("G_Music"), 0.25f);
  EXPECT_EQ(store->GetString("USER_NAME"), "Ada");
  EXPECT_FALSE(store->HasKey("temp"));
  // Reading the changes back from the log is routine and gives no message.
  EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsStore, DamagedFileIsSetAsideWhole) {
  // Each case leaves one bad file in a new folder. The loop below then expects the same from all
  // of them: the file moved aside, one warning and an empty store that works.
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> damage;
  };
  const std::vector<Case> cases = {
      {"random bytes",
       [](const TempDir& dir) {
         // The fixed seed gives the same bytes on each run, so a failure can be repeated.
         std::mt19937 random(1234);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         WriteBytes(PrefsFile(dir), bytes);
         // A leftover log must move along with its file. If it stayed, SQLite would find it beside
         // the fresh database.
         WriteBytes(dir.path() / "prefs.sqlite-wal", "stale log");
       }},
      {"a text file", [](const TempDir& dir) { WriteBytes(PrefsFile(dir), "Music=1\nSound=1\n"); }},
      {"truncated database",
       [](const TempDir& dir) {
         MakeFullStore(dir);
         // The header at the start of the file survives, but two thirds of the pages that it
         // counts are gone.
         std::filesystem::resize_file(PrefsFile(dir), std::filesystem::file_size(PrefsFile(dir)) / 3);
       }},
      {"a page overwritten",
       [](const TempDir& dir) {
         MakeFullStore(dir);
         std::string bytes = ReadBytes(PrefsFile(dir));
         // Overwrites bytes 4112 to 12287, which is page 2 after its first 16 bytes and all of
         // page 3. Page 1 with the file header stays whole, so the damage shows only when the
         // later pages are looked at.
         for (size_t i = 4096 + 16; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
         WriteBytes(PrefsFile(dir), bytes);
       }},
      {"another program's database",
       [](const TempDir& dir) {
         // A sound SQLite file without this store's id or table. It holds the name Music, which
         // must not turn up as a setting.
         MakeDatabase(PrefsFile(dir),
                      "CREATE TABLE scores (name TEXT, points INTEGER);"
                      "INSERT INTO scores VALUES ('Music', 1);");
       }},
      {"our id but a foreign table",
       [](const TempDir& dir) {
         // The id and the version pass, so only the table's columns show that the file is not a
         // store.
         MakeDatabase(PrefsFile(dir),
                      "PRAGMA application_id = 1381384772; PRAGMA user_version = 1;"
                      "CREATE TABLE prefs (name TEXT, data BLOB);"
                      "INSERT INTO prefs VALUES ('Music', 1);");
       }},
  };
  const std::regex asideName(R"(prefs\.sqlite\.damaged-\d{8}T\d{6}Z)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.damage(dir);
    // Read after the damage and before Open, so the copy set aside can be compared with the file
    // as it was found.
    const std::string damagedBytes = ReadBytes(PrefsFile(dir));
    const bool hadLog = std::filesystem::exists(dir.path() / "prefs.sqlite-wal");
    const std::string logBytes = hadLog ? ReadBytes(dir.path() / "prefs.sqlite-wal") : "";

    LogCapture log;
    auto store = SettingsStore::Open(dir.path());
    ASSERT_TRUE(store->persistent());
    EXPECT_FALSE(store->HasKey("Music"));
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_EQ(store->GetInt("Music", 7), 7);

    const auto aside = FilesStartingWith(dir.path(), "prefs.sqlite.damaged-");
    ASSERT_FALSE(aside.empty());
    // The plain name sorts ahead of the same name with -wal or -shm, so the first entry is the
    // database itself.
    EXPECT_TRUE(std::regex_match(aside[0], asideName)) << aside[0];
    EXPECT_EQ(ReadBytes(dir.path() / aside[0]), damagedBytes) << "set aside exactly as found";
    if (hadLog) {
      // The log goes along unchanged; SQLite may have made an index (-shm) for it, which goes too.
      EXPECT_EQ(ReadBytes(dir.path() / (aside[0] + "-wal")), logBytes);
      // The fresh store may have a log of its own under this name by now; it just must not be the
      // old one.
      EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite-wal") &&
                   ReadBytes(dir.path() / "prefs.sqlite-wal") == logBytes);
    }
    for (size_t i = 1; i < aside.size(); ++i) {
      EXPECT_TRUE(aside[i] == aside[0] + "-wal" || aside[i] == aside[0] + "-shm") << aside[i];
    }
    const auto warnings = log.Of(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(aside[0]), std::string::npos) << warnings[0];
    EXPECT_TRUE(log.Of(LogLevel::Error).empty());

    store->SetInt("Music", 1);
    store.reset();
    // Drops the warning about the damage, so the last check sees only what the second Open logs.
    log.Clear();
    store = SettingsStore::Open(dir.path());
    EXPECT_EQ(store->GetInt("Music"), 1) << "the fresh store is a working one";
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(SettingsStore, SecondDamageSoonAfterKeepsBothDamagedCopies) {
  TempDir dir;
  LogCapture log;
  WriteBytes(PrefsFile(dir), "first damaged file, long enough to be read as a header....................");
  SettingsStore::Open(dir.path()).reset();
  // Replaces the fresh store with another bad file. The time in the set-aside name counts whole
  // seconds, so both copies may ask for the same name, and the second must not overwrite the
  // first.
  WriteBytes(PrefsFile(dir), "second damaged file, long enough to be read as a header...................");
  SettingsStore::Open(dir.path()).reset();
  const auto aside = FilesStartingWith(dir.path(), "prefs.sqlite.damaged-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(dir.path() / aside[0]), ReadBytes(dir.path() / aside[1])};
  // The names do not tell reliably which copy came first, so the contents are sorted instead.
  std::sort(contents.begin(), contents.end());
  EXPECT_TRUE(contents[0].starts_with("first"));
  EXPECT_TRUE(contents[1].starts_with("second"));
  EXPECT_EQ(log.Of(LogLevel::Warning).size(), 2u);
}

// The store writes its table as soon as it makes the file, so an empty file is a store cut short or emptied:
// it goes aside with a warning like any damaged file, and a fresh store takes its place.
TEST(SettingsStore, EmptyFileIsSetAsideAsDamagedAndAFreshStoreWorks) {
  TempDir dir;
  WriteBytes(PrefsFile(dir), "");
  LogCapture log;
  auto store = SettingsStore::Open(dir.path());
  store->SetInt("FIRSTTIME", 0);
  store.reset();
  store = SettingsStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("FIRSTTIME", 1), 0);
  // Still one after two Opens: the fresh store already has its table when it is closed, so it is
  // not taken for an empty file.
  EXPECT_EQ(FilesStartingWith(dir.path(), "prefs.sqlite.damaged-").size(), 1u);
  const auto warnings = log.Of(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("was damaged (the file is empty (0 bytes))"), std::string::npos) << warnings[0];
}

TEST(SettingsStore, FileOfANewerVersionIsLeftUntouched) {
  TempDir dir;
  // The same id as this store's, but version 2 and one more column. Such a file is not damaged; it
  // belongs to a program that can read it.
  MakeDatabase(PrefsFile(dir),
               "PRAGMA application_id = 1381384772; PRAGMA user_version = 2;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value, extra);");
  const std::string before = ReadBytes(PrefsFile(dir));
  LogCapture log;
  auto store = SettingsStore::Open(dir.path());
  EXPECT_FALSE(store->persistent());
  store->SetInt("Music", 0);
  EXPECT_EQ(store->GetInt("Music", 1), 0) << "the session still works in memory";
  store.reset();
  // Neither the Set nor the close may have reached the file. What was set in this session is lost
  // with the store.
  EXPECT_EQ(ReadBytes(PrefsFile(dir)), before);
  EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.sqlite.damaged-").empty());
  const auto errors = log.Of(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("newer version"), std::string::npos) << errors[0];
}

TEST(SettingsStore, OddKeysAndValuesRoundTripThroughTheFile) {
  const std::string longText(10000, 'z');
  struct Case {
    const char* name;
    std::string key;
    std::string value;
  };
  // Keys and values must travel as data. Pasted into a statement, the quotes would end the literal
  // and the rest would run as SQL; matched as a pattern, LEVEL_%_LOCKED would find other keys too.
  const std::vector<Case> cases = {
      {"quotes", "it's \"quoted\"", "say \"hi\" 'there'"},
      {"SQL in the key", "'; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
      {"SQL against another table", "x'); DROP TABLE x; --", "'; DROP TABLE x; --"},
      {"unicode", "Ünïcødé 日本語 🚤", "Flußschiff ⛴ 川"},
      {"empty key", "", "value of the empty key"},
      {"empty value", "EMPTY", ""},
      {"long key and value", longText, longText + "!"},
      {"format and escape characters", "%s %n {} \\ \t", "line one\nline two\r\n{}"},
      {"wildcards", "LEVEL_%_LOCKED", "*?[]"},
  };
  TempDir dir;
  LogCapture log;
  {
    auto store = SettingsStore::Open(dir.path());
    // Written before the odd keys and read back after them, so it is missing if one of them
    // dropped or emptied the table.
    store->SetInt("witness", 42);
    for (const Case& c : cases) {
      store->SetString(c.key, c.value);
      // A neighbour that differs only by its ending shows that long or odd keys are not cut short
      // or mixed up; the empty key gets "#int".
      store->SetInt(c.key + "#int", 7);
    }
  }
  auto store = SettingsStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("witness"), 42) << "the table is intact";
  for (const Case& c : cases) {
    EXPECT_TRUE(store->HasKey(c.key)) << c.name;
    EXPECT_EQ(store->GetString(c.key, "<absent>"), c.value) << c.name;
    EXPECT_EQ(store->GetInt(c.key + "#int"), 7) << c.name;
  }
  // Deleting by such a key must remove its own row and leave the similar one below.
  store->DeleteKey("'; DROP TABLE prefs; --");
  store.reset();
  store = SettingsStore::Open(dir.path());
  EXPECT_FALSE(store->HasKey("'; DROP TABLE prefs; --"));
  EXPECT_TRUE(store->HasKey("x'); DROP TABLE x; --"));
  EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsStore, ReadOfAnotherTypeGivesTheDefault) {
  enum Kind { Int, Float, Text };
  struct Case {
    const char* name;
    Kind stored;
    Kind read;
  };
  const Case cases[] = {
      {"int read as float", Int, Float}, {"int read as text", Int, Text},
      {"float read as int", Float, Int}, {"float read as text", Float, Text},
      {"text read as int", Text, Int},   {"text read as float", Text, Float},
  };
  TempDir dir;
  {
    auto store = SettingsStore::Open(dir.path());
    // The case's name serves as the key, so each case has a row of its own.
    for (const Case& c : cases) {
      if (c.stored == Int) store->SetInt(c.name, 12);
      if (c.stored == Float) store->SetFloat(c.name, 12.0f);
      if (c.stored == Text) store->SetString(c.name, "12");
    }
  }
  // The first store is reopened so that the types come from the file. The in-memory one gets the
  // same values, and both have to answer alike.
  const auto fresh = SettingsStore::Open(dir.path());
  const auto inMemory = SettingsStore::InMemory();
  for (const Case& c : cases) {
    if (c.stored == Int) inMemory->SetInt(c.name, 12);
    if (c.stored == Float) inMemory->SetFloat(c.name, 12.0f);
    if (c.stored == Text) inMemory->SetString(c.name, "12");
  }
  for (const SettingsStore* store : {fresh.get(), inMemory.get()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(store->HasKey(c.name));
      switch (c.read) {
        case Int:
          // The defaults differ from 12 and from zero, so a converted or zeroed value would show.
          EXPECT_EQ(store->GetInt(c.name, -3), -3);
          break;
        case Float:
          EXPECT_EQ(store->GetFloat(c.name, -3.5f), -3.5f);
          break;
        case Text:
          EXPECT_EQ(store->GetString(c.name, "dflt"), "dflt");
          break;
      }
    }
  }
}

TEST(SettingsStore, UnwritableDataFolderGivesOneErrorAndAnInMemoryStore) {
  // What makes each place unwritable holds for every user, root included.
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const TempDir&)> prepare;
  };
  const std::vector<Case> cases = {
      {"a regular file where the folder should be",
       [](const TempDir& dir) {
         WriteBytes(dir.path() / "data", "not a folder");
         return dir.path() / "data";
       }},
      {"a folder that cannot be made, a file being in its way",
       [](const TempDir& dir) {
         WriteBytes(dir.path() / "data", "not a folder");
         return dir.path() / "data" / "riverbound";
       }},
      {"a settings file on a full disk",
       [](const TempDir& dir) {
         // The device can be opened, but each write to it fails for lack of space, so this case
         // fails at the first write and not at finding the folder.
         std::filesystem::create_symlink("/dev/full", PrefsFile(dir));
         return dir.path();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path dataDir = c.prepare(dir);
    // The empty prefix matches each name, so this is the full listing to compare with at the end.
    const auto entriesBefore = FilesStartingWith(dir.path(), "");
    LogCapture log;
    auto store = SettingsStore::Open(dataDir);
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(store->file().empty());
    store->SetInt("Sound", 0);
    EXPECT_EQ(store->GetInt("Sound", 1), 0);
    const auto errors = log.Of(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The error names the folder that was asked for, even where a file inside it or above it is
    // the cause.
    EXPECT_NE(errors[0].find(dataDir.string()), std::string::npos) << errors[0];
    EXPECT_TRUE(log.Of(LogLevel::Warning).empty());
    EXPECT_EQ(log.lines().size(), 1u);
    store.reset();
    EXPECT_EQ(FilesStartingWith(dir.path(), ""), entriesBefore) << "nothing made, moved aside or removed";
    // The full-disk case makes no such entry and skips this.
    if (std::filesystem::is_regular_file(dir.path() / "data")) {
      EXPECT_EQ(ReadBytes(dir.path() / "data"), "not a folder");
    }
  }
}

// Lowers the file-size limit so that the store's next appends fail as on a full disk.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // A write past the limit raises SIGXFSZ, which by default ends the process. When the signal is
    // ignored the write just fails, and the store sees an error.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    // Also runs when an ASSERT leaves the test early, so the limit does not carry over into later
    // tests.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  void Limit(rlim_t bytes) {
    rlimit limit = saved_;
    // Only the soft limit is lowered. A process without privileges cannot raise its hard limit
    // again, so Lift would fail if that were changed.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  void Lift() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_ = nullptr;
};

TEST(SettingsStore, FailedWritesAreLoggedOnceKeptInMemoryAndSavedWhenWritingWorksAgain) {
  TempDir dir;
  LogCapture log;
  FileSizeLimit limit;
  auto store = SettingsStore::Open(dir.path());
  store->SetInt("before", 1);
  store->SetInt("gone later", 1);
  // The limit equals the log's present size, so what is already in it stays readable while
  // anything appended fails. The two changes above make sure the log exists.
  limit.Limit(std::filesystem::file_size(dir.path() / "prefs.sqlite-wal"));
  store->SetInt("LEVEL_3_LOCKED", 0);
  store->SetString("USER_NAME", "Ada");
  store->DeleteKey("gone later");
  EXPECT_EQ(store->GetInt("LEVEL_3_LOCKED", 1), 0) << "kept for the session";
  EXPECT_EQ(store->GetString("USER_NAME"), "Ada");
  EXPECT_FALSE(store->HasKey("gone later"));
  const auto errors = log.Of(LogLevel::Error);
  // Three changes failed, yet there is one error: it comes when writing starts to fail, not with
  // each change.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(PrefsFile(dir).string()), std::string::npos) << errors[0];

  limit.Lift();
  // The first change after writing works again also carries the three that were held back into the
  // file.
  store->SetInt("after", 1);
  EXPECT_EQ(log.Of(LogLevel::Error).size(), 1u);
  EXPECT_EQ(log.Of(LogLevel::Info).size(), 1u) << "recovery is logged";
  store.reset();
  store = SettingsStore::Open(dir.path());
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetInt("LEVEL_3_LOCKED", 1), 0);
  EXPECT_EQ(store->GetString("USER_NAME"), "Ada");
  // This key was already in the file, so it would come back if only the new values were saved and
  // the failed delete were forgotten.
  EXPECT_FALSE(store->HasKey("gone later"));
  EXPECT_EQ(store->GetInt("after"), 1);
}

TEST(SettingsStore, DeleteAllWhileWritesFailIsSavedWhenWritingWorksAgain) {
  TempDir dir;
  LogCapture log;
  FileSizeLimit limit;
  auto store = SettingsStore::Open(dir.path());
  for (int i = 0; i < 5; ++i) store->SetInt("old" + std::to_string(i), i);
  limit.Limit(std::filesystem::file_size(dir.path() / "prefs.sqlite-wal"));
  // Fails to reach the file and is then wiped by DeleteAll, so it must not appear when the
  // held-back changes are saved.
  store->SetInt("lost?", 1);
  store->DeleteAll();
  // Comes after the delete and so has to survive it: the order of held-back changes counts.
  store->SetInt("new", 2);
  limit.Lift();
  // Gives the store a reason to write again; the delete and "new" go to the file with it.
  store->SetInt("trigger", 3);
  store.reset();
  store = SettingsStore::Open(dir.path());
  EXPECT_FALSE(store->HasKey("old0"));
  EXPECT_FALSE(store->HasKey("lost?"));
  EXPECT_EQ(store->GetInt("new"), 2);
  EXPECT_EQ(store->GetInt("trigger"), 3);
  EXPECT_EQ(log.Of(LogLevel::Error).size(), 1u);
}

TEST(SettingsStore, UnreadableRowIsIgnoredWithAWarningAndTheRestLoads) {
  TempDir dir;
  // The store is a temporary and closes at the end of this statement, before the file is opened by
  // hand.
  SettingsStore::Open(dir.path())->SetInt("good", 4);
  // Both rows claim to be ints, but 9000000000 is above the largest int32 value, 2147483647, and
  // 'one' is text.
  MakeDatabase(PrefsFile(dir),
               "INSERT INTO prefs VALUES ('huge', 'int', 9000000000);"
               "INSERT INTO prefs VALUES ('textual', 'int', 'one');");
  LogCapture log;
  auto store = SettingsStore::Open(dir.path());
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->GetInt("good"), 4);
  EXPECT_FALSE(store->HasKey("huge"));
  EXPECT_FALSE(store->HasKey("textual"));
  ASSERT_EQ(log.Of(LogLevel::Warning).size(), 1u);
  // One warning gives the number of rows passed over, instead of one warning for each.
  EXPECT_NE(log.Of(LogLevel::Warning)[0].find("2 value"), std::string::npos) << log.Of(LogLevel::Warning)[0];
  // The bad row is still in the file under this key, so the write must replace it for the next
  // Open to read 1.
  store->SetInt("huge", 1);
  store.reset();
  EXPECT_EQ(SettingsStore::Open(dir.path())->GetInt("huge"), 1) << "setting it again repairs the row";
}

}  // namespace
}  // namespace engine
