/*
 * Turns each button or level event into one AnalyticsBridge::EventReport call with a fixed scene
 * and event. LevelClicked stores the chosen number in levelNo, and the gameplay reports send it on
 * as text, so it has to run on this same component before them. Until then they send whatever
 * levelNo holds, 0 by default.
 */
#include "game/services/ReportEvents.h"

#include <string>

#include "game/services/AnalyticsBridge.h"

namespace game {

void ReportEvents::PlayClicked() {
  // The two-argument call: this report carries no level number.
  AnalyticsBridge::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked);
}

void ReportEvents::LevelClicked(int levelNoSelected) {
  // Stored before the report, so this event and the later ones agree: LevelClicked(4) followed by
  // PauseClicked() sends "4" both times.
  levelNo = levelNoSelected;
  AnalyticsBridge::EventReport(analyticsScenes::LevelsSelection, analyticsGameEvents::LevelsSelected,
                               std::to_string(levelNo));
}

void ReportEvents::PauseClicked() {
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::PauseClicked,
                               std::to_string(levelNo));
}

void ReportEvents::ResumeClicked() {
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::ResumedFromPause,
                               std::to_string(levelNo));
}

void ReportEvents::Levelfailed() {
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelFailed,
                               std::to_string(levelNo));
}

void ReportEvents::LevelCleared() {
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                               std::to_string(levelNo));
}

void ReportEvents::GameplayStarted() {
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                               std::to_string(levelNo));
}

void ReportEvents::GameQuited() {
  AnalyticsBridge::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::QuitedGame,
                               std::to_string(levelNo));
}

}  // namespace game
