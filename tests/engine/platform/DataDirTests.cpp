/*
 * Checks where game data goes by default and how its folder is made. The first test steers
 * DefaultDataDir through environment variables and compares paths only; the second works in a
 * temporary folder and looks at both the result and the error text of EnsureDir. EnvOverride keeps
 * each change to the environment within one scope.
 */
#include "engine/platform/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// Sets or unsets one environment variable and puts the old value back afterwards.
class EnvOverride {
 public:
  EnvOverride(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the variable changes, as that may invalidate getenv's pointer. If the variable
    // was unset, old_ stays empty and the destructor unsets it again instead of leaving an empty
    // value.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would put the old value back twice, the second time perhaps over a newer one.
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDir, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", "/srv/data", "/srv/data/riverbound"},
      {"XDG_DATA_HOME with trailing slash", "/srv/data/", "/srv/data/riverbound"},
      {"XDG_DATA_HOME unset", std::nullopt, "/home/pilot/.local/share/riverbound"},
      {"XDG_DATA_HOME empty", "", "/home/pilot/.local/share/riverbound"},
      {"XDG_DATA_HOME relative is ignored", "data", "/home/pilot/.local/share/riverbound"},
  };
  EnvOverride home("HOME", "/home/pilot");
  for (const Case& c : cases) {
    // Ends with each turn, so no case sees the value of the one before.
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DefaultDataDir().lexically_normal(), std::filesystem::path(c.expected)) << c.name;
  }
}

TEST(DataDir, EnsureDirCreatesNestedFoldersAndRefusesAFile) {
  TempDir dir;
  // Starts with text in it to show that success clears it.
  std::string err = "stale";
  const auto nested = dir.path() / "a" / "b" / "riverbound";
  EXPECT_TRUE(EnsureDir(nested, err));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_EQ(err, "");
  EXPECT_TRUE(EnsureDir(nested, err)) << "an existing folder is fine";

  const auto file = dir.path() / "taken";
  WriteBytes(file, "x");
  EXPECT_FALSE(EnsureDir(file, err));
  EXPECT_NE(err.find(file.string()), std::string::npos) << err;
  // A regular file in the middle of the path: the error names the whole path asked for, not just
  // the file in the way.
  EXPECT_FALSE(EnsureDir(file / "below", err));
  EXPECT_NE(err.find((file / "below").string()), std::string::npos) << err;
}

}  // namespace
}  // namespace engine
