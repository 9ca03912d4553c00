/*
 * Starts loading the main menu in a coroutine, then picks one of two captions by whether the
 * internet can be reached.
 */
#include "game/frontend/LoadingScene.h"

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/common/SceneSwitches.h"
#include "game/common/WebAddress.h"

namespace game {

void LoadingScene::Start() {
  scene::SetActive(BGImage, true);
  StartCoroutine(LoadMenu());
  const bool online = ReachesInternet();
  scene::SetActive(LoadingAd, online);
  scene::SetActive(LoadingText, !online);
}

engine::Routine LoadingScene::LoadMenu() {
  load_ = engine::SceneManager::LoadSceneAsync("MainMenu");
  // Without a load operation the routine ends at once; otherwise it gives up control each frame,
  // so the bar follows the progress.
  while (load_ && load_->progress() < 1) {
    if (engine::Image* bar = progressBar.get()) bar->SetFillAmount(load_->progress());
    co_await engine::WaitForEndOfFrame();
  }
}

}  // namespace game
