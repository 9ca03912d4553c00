/*
 * Checks how the game opens web addresses and how it decides what network it is on. The address
 * tests tell a refusal, a launch and a headless run apart by the return value, the launch count
 * and the captured log. The network tests first read what the machine itself reports, then lay the
 * environment variable, a simulation or the offline switch over it. Application holds these
 * settings for the whole process, so each test puts them back before the next one runs.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::ReadBytes;
using testing::TempDir;

// Runs the body as a desktop run whose opener is `program`, and puts everything back afterwards.
struct DesktopRun {
  // Reset comes first so that it cannot undo the two settings after it; the tests also count
  // launches from 0 after it.
  explicit DesktopRun(const std::string& program) {
    Application::Reset();
    Application::SetHeadless(false);
    Application::SetOpenCommand(program);
  }
  ~DesktopRun() {
    // The headless test calls only Reset and does not switch headless on, so it relies on this
    // being put back here.
    Application::SetHeadless(true);
    Application::Reset();
  }
};

TEST(Application, OpenURLRefusesAnythingButPlainWebAddresses) {
  // Other schemes, shell characters, white space, missing hosts and a string that a program would
  // take for an option. The address with a leading space shows that nothing is trimmed before the
  // check.
  const char* refused[] = {
      "javascript:alert(1)",
      "file:///etc/passwd",
      "ftp://files.example/game.zip",
      "mailto:someone@example.com",
      "https://store.example/app;rm -rf ~",
      "https://store.example/$(id)",
      "https://store.example/`id`",
      "https://store.example/a b",
      "https://store.example/\nhttps://other.example",
      "https://store.example/\"quoted\"",
      "https://store.example/x|sh",
      " https://store.example/",
      "https://",
      "https:///path-without-host",
      "--help",
  };
  // Even a desktop run must spawn nothing for these.
  DesktopRun desktop("true");
  for (const char* url : refused) {
    // A fresh capture for each address, so the single warning belongs to that address alone.
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_EQ(log.Of(LogLevel::Warning).size(), 1u) << url;
  }
  EXPECT_EQ(Application::launchCount(), 0);
}

TEST(Application, OpenURLHandsTheAddressUnchangedToTheOpenerWithoutAShell) {
  TempDir dir;
  const auto opener = dir.path() / "opener";
  const auto out = dir.path() / "opened.txt";
  // The script writes its first argument to a temporary name and then renames it. The wait below
  // looks for the final name only, so it cannot read a half-written address. printf '%s' adds no
  // newline, which keeps the bytes equal to the address.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out.string() << ".tmp'\nmv '"
                        << out.string() << ".tmp' '" << out.string() << "'\n";
  // The stream above was a temporary and closed at the end of its statement, so the script is
  // complete before it is made executable and run.
  chmod(opener.c_str(), 0755);
  const std::string url = "https://store.example/details?id=com.example.riverbound&hl=en#top";
  DesktopRun desktop(opener.string());
  ASSERT_TRUE(Application::OpenURL(url));
  EXPECT_EQ(Application::launchCount(), 1);
  // The opener is a process of its own and may finish after OpenURL returns, so this polls for up
  // to 200 * 10 ms = 2 s.
  for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadBytes(out), url) << "the '&' would have split the command in a shell";
}

TEST(Application, HeadlessRunsOnlyLogTheAddress) {
  Application::Reset();
  // Running this opener would report failure, so the success below can only come from the headless
  // path.
  Application::SetOpenCommand("false");
  LogCapture log;
  // The scheme is matched without regard to case.
  EXPECT_TRUE(Application::OpenURL("HTTPS://store.example/riverbound"));
  EXPECT_EQ(Application::launchCount(), 0);
  ASSERT_EQ(log.Of(LogLevel::Info).size(), 1u);
  EXPECT_NE(log.Of(LogLevel::Info)[0].find("store.example/riverbound"), std::string::npos);
  Application::Reset();
}

// RIVERBOUND_NETWORK names the reachability for runs that must not depend on the machine's network; the
// player's --offline switch and a test's simulation still come first, and a value it does not know is
// ignored.
TEST(Application, TheNetworkSettingOfTheEnvironmentStandsForTheInterfaces) {
  const char* was = std::getenv("RIVERBOUND_NETWORK");
  // Copied before the variable changes, since setenv and unsetenv may invalidate the pointer from
  // getenv. After that, the pointer is only compared with null, to tell an unset variable from an
  // empty one.
  const std::string before = was ? was : "";
  ::unsetenv("RIVERBOUND_NETWORK");
  // Read with the variable unset, this is the machine's own answer; unknown and empty values must
  // give the same one.
  const auto interfaces = Application::internetReachability();
  struct Case {
    const char* value;
    NetworkReachability expected;
  };
  const Case cases[] = {
      {"none", NetworkReachability::NotReachable},
      {"lan", NetworkReachability::ReachableViaLocalAreaNetwork},
      {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
      {"wifi", interfaces},
      {"", interfaces},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ::setenv("RIVERBOUND_NETWORK", c.value, 1);
    EXPECT_EQ(Application::internetReachability(), c.expected);
  }
  ::setenv("RIVERBOUND_NETWORK", "lan", 1);
  // The variable still says lan, so the answers below show what takes precedence over it.
  Application::SetOffline(true);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable) << "--offline first";
  Application::SetOffline(false);
  Application::SimulateReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  Application::Reset();
  if (was)
    ::setenv("RIVERBOUND_NETWORK", before.c_str(), 1);
  else
    ::unsetenv("RIVERBOUND_NETWORK");
}

TEST(Application, OfflineSwitchOverridesTheNetworkInterfacesUntilLiftedOrReset) {
  const auto unswitched = Application::internetReachability();
  // Both ways out of offline must lead to the same state, and each turn ends online, ready for the
  // next.
  for (const bool byReset : {false, true}) {
    SCOPED_TRACE(byReset ? "reset" : "switched back");
    Application::SetOffline(true);
    EXPECT_TRUE(Application::offline());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    if (byReset)
      Application::Reset();
    else
      Application::SetOffline(false);
    EXPECT_FALSE(Application::offline());
    EXPECT_EQ(Application::internetReachability(), unswitched) << "the interfaces decide again";
  }
}

}  // namespace
}  // namespace engine
