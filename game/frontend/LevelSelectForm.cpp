/*
 * Maps a stored form number to its scene and label. Each number passes through Valid, on reading,
 * on storing and on lookup.
 */
#include "game/frontend/LevelSelectForm.h"

#include <array>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {

struct Form {
  std::string_view scene;
  std::string_view label;
};

// Indexed by the form constants, so the order has to follow kPagedButtons to kMap.
constexpr std::array<Form, LevelSelectForm::kCount> kForms{{
    {"LevelSelection", "PAGES"},
    {"LevelSelectionCards", "CARDS"},
    {"LevelCarousel", "CAROUSEL"},
    {"LevelMap", "MAP"},
}};

// Keeps the index into kForms in range: -1 or 4 becomes 0, the paged buttons.
int Valid(int form) {
  return form >= 0 && form < LevelSelectForm::kCount ? form : LevelSelectForm::kPagedButtons;
}

}  // namespace

int LevelSelectForm::Chosen() {
  return Valid(engine::PlayerPrefs::GetInt(kKey, kPagedButtons));
}

void LevelSelectForm::Choose(int form) {
  engine::PlayerPrefs::SetInt(kKey, Valid(form));
}

std::string_view LevelSelectForm::SceneName(int form) {
  return kForms[static_cast<size_t>(Valid(form))].scene;
}

std::string_view LevelSelectForm::Label(int form) {
  return kForms[static_cast<size_t>(Valid(form))].label;
}

void LevelSelectForm::LoadChosen() {
  engine::SceneManager::LoadScene(SceneName(Chosen()));
}

}  // namespace game
