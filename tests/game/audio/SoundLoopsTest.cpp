#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/platform/SourceTree.h"

namespace {

struct LoopCase {
  const char* file;
  double minSeconds;
  int rate;  ///< 0: any
};

/// The largest change between neighbouring samples inside the clip, and the largest change of that change.
struct Steps {
  int step = 0;
  int bend = 0;
};

Steps LargestSteps(const std::vector<int16_t>& x) {
  Steps s;
  for (size_t i = 1; i < x.size(); ++i) s.step = std::max(s.step, std::abs(x[i] - x[i - 1]));
  for (size_t i = 2; i < x.size(); ++i) s.bend = std::max(s.bend, std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
  return s;
}

// A looping sound plays its end straight into its start: across that seam the wave must move no faster, and
// bend no sharper, than it does anywhere inside the clip, or the loop clicks once a turn.
TEST(SoundLoops, TheMusicAndTheHumLoopWithoutAClickAndTheMusicIsLongAndFull) {
  const LoopCase cases[] = {
      {"menu_music.wav", 30, 44100},
      {"gameplay_music.wav", 30, 44100},
      {"engine.wav", 0.5, 0},
  };
  for (const LoopCase& c : cases) {
    std::string error;
    const auto clip = engine::AudioClip::Load(engine::SourceDir() / "content/sounds" / c.file, error);
    ASSERT_TRUE(clip) << c.file << ": " << error;
    ASSERT_EQ(clip->channels(), 1) << c.file;
    EXPECT_GE(clip->length(), c.minSeconds) << c.file;
    if (c.rate) {
      EXPECT_EQ(clip->frequency(), c.rate) << c.file;
    }
    const std::vector<int16_t>& x = clip->data();
    ASSERT_GT(x.size(), 3u) << c.file;
    const Steps inside = LargestSteps(x);
    const size_t n = x.size();
    EXPECT_LE(std::abs(x[0] - x[n - 1]), inside.step) << c.file;
    EXPECT_LE(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), inside.bend) << c.file;
    EXPECT_LE(std::abs(x[1] - 2 * x[0] + x[n - 1]), inside.bend) << c.file;
  }
}

}  // namespace
