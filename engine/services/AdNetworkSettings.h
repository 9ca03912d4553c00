#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// How the simulated advertising network behaves. Every draw comes from one generator seeded with `seed`, in
/// the order the requests are made, so a run is the same each time.
struct AdNetworkSettings {
  float fillRate = 1;         ///< Share of answered loads that bring an advert (else "No fill").
  float failureRate = 0;      ///< Share of loads that fail with a network error before any fill.
  float showFailureRate = 0;  ///< Share of rewarded Show calls that fail to show.
  int latencyFrames = 1;      ///< Frames before an answer (initialisation, loads); at least one.
  float latencySeconds = 0;   ///< Real time before an answer, on top of the frames.
  uint64_t seed = 1;
  float rewardedSeconds = 5;  ///< How long a rewarded advert plays before it pays.
  std::string rewardType = "Reward";
  double rewardAmount = 1;
  float autoCloseSeconds =
      0;  ///< Full-screen adverts close by themselves this long after they may (0: never).
};

}  // namespace engine
