/*
 * Numbers the sound cues and gives the engine a text name for each.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace game {

/// The sound cues every script asks the sound manager for.
enum class SoundsLocation {
  // The values are written out, so reordering the lines does not change them.
  MainMenu = 0,
  GamePlayMusic = 1,
  Pause = 2,
  LevelComplete = 3,
  LevelFail = 4,
  pickup = 5,
  ButtonSound = 6,
  PlayBtnSoun = 7,
  N_P_BtnSoun = 8,
  Resume = 9,
};

}  // namespace game

namespace engine {
// A specialisation has to stand in a namespace enclosing its template, hence the return to engine.
template <>
struct EnumNames<game::SoundsLocation> {
  // A new cue needs a pair and a higher count; a count without its pair leaves an empty name for
  // value 0.
  static constexpr std::array<std::pair<std::string_view, game::SoundsLocation>, 10> values{{
      {"MainMenu", game::SoundsLocation::MainMenu},
      {"GamePlayMusic", game::SoundsLocation::GamePlayMusic},
      {"Pause", game::SoundsLocation::Pause},
      {"LevelComplete", game::SoundsLocation::LevelComplete},
      {"LevelFail", game::SoundsLocation::LevelFail},
      {"pickup", game::SoundsLocation::pickup},
      {"ButtonSound", game::SoundsLocation::ButtonSound},
      {"PlayBtnSoun", game::SoundsLocation::PlayBtnSoun},
      {"N_P_BtnSoun", game::SoundsLocation::N_P_BtnSoun},
      {"Resume", game::SoundsLocation::Resume},
  }};
};
}  // namespace engine
