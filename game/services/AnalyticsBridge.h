#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

/// Names of the analytics custom events: the scene an event comes from.
enum class analyticsScenes { MainMenu = 0, LevelsSelection = 1, GamePlay = 2, MiniGame = 3 };

/// Parameter keys of game events.
enum class analyticsGameEvents {
  PlayButtonClicked = 0,
  LevelsSelected = 1,
  LevelFailed = 2,
  TimeOver = 3,
  LevelCompleted = 4,
  PauseClicked = 5,
  ResumedFromPause = 6,
  ReturnToMenuFromPause = 7,
  LevelRestarted = 8,
  NextLevelClicked = 9,
  MovedToMainMenuFromLevelFail = 10,
  MovedToMainMenuFromLevelComplete = 11,
  QuitedGame = 12,
  GamePlayStartWithLevel = 13,
};

/// Parameter keys of advert events.
enum class analyticsAdsEvents { Banner = 0, Interstitial = 1, RewardedAdShown = 2, RewardGiven = 3 };

std::string_view NameOf(analyticsScenes scene);
std::string_view NameOf(analyticsGameEvents event);
std::string_view NameOf(analyticsAdsEvents event);

/// Turns a (scene, event, text) triple into one custom event of the analytics service, flushed at once.
class AnalyticsBridge {
 public:
  static void EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                          const std::string& parametersRequired);
  /// The same with the value "None".
  static void EventReport(analyticsScenes scene, analyticsGameEvents eventType);
  static void EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                             const std::string& parametersRequired);
};

}  // namespace game
