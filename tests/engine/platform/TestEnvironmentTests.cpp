#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// ctest gives every case the same environment: the sanitizers' settings (the leak suppressions among them)
// and the null audio drivers, so that no case opens the machine's sound device. The cases are run by ctest
// when the first of those settings is there; the rest must then be there too.
TEST(TestEnvironment, EveryCaseGetsTheWholeEnvironmentFromCtest) {
  if (Env("ASAN_OPTIONS").find("intercept_tls_get_addr=0") == std::string::npos)
    GTEST_SKIP() << "run by hand, not by ctest";
  EXPECT_NE(Env("LSAN_OPTIONS").find("suppressions="), std::string::npos);
  EXPECT_NE(Env("UBSAN_OPTIONS").find("halt_on_error=1"), std::string::npos);
  EXPECT_EQ(Env("ALSOFT_DRIVERS"), "null");
  EXPECT_EQ(Env("SDL_AUDIODRIVER"), "dummy");
  EXPECT_EQ(Env("RIVERBOUND_NETWORK"), "lan");
}

}  // namespace
