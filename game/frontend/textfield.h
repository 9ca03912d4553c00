#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

/// The player's name entry: OK stores a name that is not empty and starts the game; an empty one turns the
/// hint red for 5 s.
class textfield : public engine::Behaviour {
 public:
  engine::Ref<engine::InputField> name;
  engine::Ref<engine::GameObject> okbutton;
  engine::Ref<engine::Text> text1;
  engine::Ref<engine::GameObject> but;

  void Start() override;
  void Play();  ///< The OK button.
  void wait();
  void menu();  ///< The menu button.
};

}  // namespace game
