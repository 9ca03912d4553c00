#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
}  // namespace engine

namespace game {

/// Scene 0: shows the background and a caption, loads the main menu in the background and fills the bar
/// from the load's progress until the menu replaces this scene.
class LoadingScene : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::GameObject> BGImage;
  engine::Ref<engine::GameObject> LoadingAd;    ///< the caption with a network connection
  engine::Ref<engine::GameObject> LoadingText;  ///< the caption without one
  bool isAdDisplay = false;

  void Start() override;

 private:
  engine::Routine LoadMenu();
  std::shared_ptr<engine::AsyncOperation> load_;
};

}  // namespace game
