/*
 * Steps through the forms of level selection and shows the label of the stored one.
 */
#include "game/frontend/LevelSelectChoice.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/audio/SoundsManager.h"
#include "game/frontend/LevelSelectForm.h"

namespace game {

void LevelSelectChoice::Start() {
  Show();
}

void LevelSelectChoice::NextForm() {
  // Wraps from the last form to the first: (3 + 1) % 4 is 0. The choice is stored before Show
  // reads it back.
  LevelSelectForm::Choose((LevelSelectForm::Chosen() + 1) % LevelSelectForm::kCount);
  if (SoundsManager::instance) SoundsManager::instance->Play_Sound(SoundsLocation::ButtonSound);
  Show();
}

void LevelSelectChoice::Show() {
  if (engine::Text* text = label.get())
    text->text = std::string(LevelSelectForm::Label(LevelSelectForm::Chosen()));
}

}  // namespace game
