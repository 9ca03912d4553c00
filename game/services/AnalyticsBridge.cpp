/*
 * Turns enum values into strings and sends them as one-parameter custom events. The scene gives
 * the event's name, the game or advert event gives the parameter key, and the caller's text is the
 * value. NameOf picks the string from a fixed table through Lookup, and Send delivers and flushes
 * it. The code keeps no state of its own between calls.
 */
#include "game/services/AnalyticsBridge.h"

#include <map>

#include "engine/platform/Debug.h"
#include "engine/services/Analytics.h"

namespace game {

namespace {
// These tables are indexed by the enumerators' numeric values, so their order must follow the
// enums in the header. Inserting or moving an entry on one side alone would send events under the
// wrong name without a compile error.
constexpr std::array<std::string_view, 4> kScenes = {"MainMenu", "LevelsSelection", "GamePlay", "MiniGame"};
constexpr std::array<std::string_view, 14> kGameEvents = {"PlayButtonClicked",
                                                          "LevelsSelected",
                                                          "LevelFailed",
                                                          "TimeOver",
                                                          "LevelCompleted",
                                                          "PauseClicked",
                                                          "ResumedFromPause",
                                                          "ReturnToMenuFromPause",
                                                          "LevelRestarted",
                                                          "NextLevelClicked",
                                                          "MovedToMainMenuFromLevelFail",
                                                          "MovedToMainMenuFromLevelComplete",
                                                          "QuitedGame",
                                                          "GamePlayStartWithLevel"};
constexpr std::array<std::string_view, 4> kAdsEvents = {"Banner", "Interstitial", "RewardedAdShown",
                                                        "RewardGiven"};

// An index outside the table yields an empty view instead of reading past the end: with the four
// scenes, 3 gives "MiniGame", while 4 and -1 give an empty name. The sign is tested before the
// cast to size_t.
template <size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)]
                                                      : std::string_view();
}

void Send(std::string_view name, std::string_view key, const std::string& value) {
  engine::Analytics::CustomEvent(name, {{std::string(key), value}});
  engine::Analytics::Flush();
}

void LogStartup() {
  engine::Debug::Log(engine::Analytics::initializeOnStartup() ? "Initialize on Startup"
                                                              : "Not Initialize on Startup");
}
}  // namespace

std::string_view NameOf(analyticsScenes scene) {
  return Lookup(kScenes, static_cast<int>(scene));
}
std::string_view NameOf(analyticsGameEvents event) {
  return Lookup(kGameEvents, static_cast<int>(event));
}
std::string_view NameOf(analyticsAdsEvents event) {
  return Lookup(kAdsEvents, static_cast<int>(event));
}

// For example, GamePlay with LevelCompleted and "7" sends the event "GamePlay" with the single
// parameter LevelCompleted = "7".
void AnalyticsBridge::EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                                  const std::string& parametersRequired) {
  LogStartup();
  Send(NameOf(scene), NameOf(eventType), parametersRequired);
}

// Unlike the overload with a text, this one does not log the startup setting.
void AnalyticsBridge::EventReport(analyticsScenes scene, analyticsGameEvents eventType) {
  Send(NameOf(scene), NameOf(eventType), "None");
}

void AnalyticsBridge::EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                                     const std::string& parametersRequired) {
  LogStartup();
  Send(NameOf(scene), NameOf(eventType), parametersRequired);
}

}  // namespace game
