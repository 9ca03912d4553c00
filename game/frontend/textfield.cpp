/*
 * Takes the player's name and loads scene 2 once it isn't empty. An empty entry only colours the
 * hint red, and the delayed wait turns it black again.
 */
#include "game/frontend/textfield.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSwitches.h"
#include "game/state/GameManager.h"

namespace game {

void textfield::Start() {
  but = engine::GameObject::Find("ok");
}

void textfield::Play() {
  engine::InputField* field = name.get();
  if (field && !field->text().empty()) {
    engine::PlayerPrefs::SetString("USER_NAME", field->text());
    scene::SetActive(okbutton, false);
    GameManager::Instance().playername = true;
    engine::SceneManager::LoadScene(2);
    return;
  }
  if (engine::Text* hint = text1.get()) hint->color = engine::Color::red();
  // The call is made by name, so renaming wait means changing this string too.
  Invoke("wait", 5);
}

void textfield::wait() {
  if (engine::Text* hint = text1.get()) hint->color = engine::Color::black();
}

void textfield::menu() {
  engine::SceneManager::LoadScene(0);
}

}  // namespace game
