/*
 * Checks that the static PlayerPrefs calls go to the installed store, or to one in-memory store
 * for the whole process when none is installed. Use takes a plain pointer and leaves ownership
 * with the caller, so the store has to be uninstalled before it is destroyed. Values in the
 * fallback outlast a test, which is why the fixture empties it each time.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/SettingsStore.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // In this order, so that DeleteAll clears the fallback and not a store a test left installed.
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::DeleteAll();
  }
};

TEST_F(PlayerPrefsTest, WithNoStoreInstalledTheCallsWorkOnAProcessStore) {
  PlayerPrefs::Use(nullptr);
  EXPECT_FALSE(PlayerPrefs::Store().persistent());
  EXPECT_EQ(PlayerPrefs::GetInt("FIRSTTIME", 1), 1);
  PlayerPrefs::SetInt("FIRSTTIME", 0);
  // There is no file to save to here; the call must simply leave the value in place.
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("FIRSTTIME", 1), 0);
  EXPECT_EQ(&PlayerPrefs::Store(), &PlayerPrefs::Store()) << "one store for the whole process";
}

TEST_F(PlayerPrefsTest, CallsGoToTheInstalledStoreAndBackToTheFallbackAfterward) {
  TempDir dir;
  LogCapture log;
  PlayerPrefs::SetString("USER_NAME", "fallback");
  {
    auto store = SettingsStore::Open(dir.path());
    PlayerPrefs::Use(store.get());
    EXPECT_FALSE(PlayerPrefs::HasKey("USER_NAME"));
    PlayerPrefs::SetInt("Music", 1);
    PlayerPrefs::SetFloat("G_Music", 0.5f);
    PlayerPrefs::SetString("USER_NAME", "Ada");
    PlayerPrefs::SetInt("temp", 1);
    PlayerPrefs::DeleteKey("temp");
    EXPECT_EQ(PlayerPrefs::GetInt("G_Music", -1), -1);
    // Must come before the closing brace destroys the store, or PlayerPrefs would keep a dangling
    // pointer.
    PlayerPrefs::Use(nullptr);
  }
  EXPECT_EQ(PlayerPrefs::GetString("USER_NAME"), "fallback");
  EXPECT_FALSE(PlayerPrefs::HasKey("Music"));

  // A new store on the same folder can know these values only from the file, and no Save was
  // called for them.
  auto reopened = SettingsStore::Open(dir.path());
  PlayerPrefs::Use(reopened.get());
  EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("G_Music"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("USER_NAME"), "Ada");
  EXPECT_FALSE(PlayerPrefs::HasKey("temp"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Music"));
  EXPECT_EQ(PlayerPrefs::GetString("USER_NAME", "none"), "none");
  PlayerPrefs::Use(nullptr);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace engine
