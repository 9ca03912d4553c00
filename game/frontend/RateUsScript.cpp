/*
 * Decides when to ask for a rating and runs the pop-up. Start counts down on a counter shared
 * between scenes; at zero the backdrop fades in, and the end of that fade calls ShowPopUp by name,
 * which stops game time. Both buttons restart time before HideRateUs clears the screen.
 */
#include "game/frontend/RateUsScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/common/SceneSwitches.h"
#include "game/common/WebAddress.h"

namespace game {

void RateUsScript::Discard() {
  iterationCounter = kFirstCountdown;
  instance = nullptr;
}

void RateUsScript::Awake() {
  engine::Singletons::OnReset(&RateUsScript::Discard);
  instance = this;
}

void RateUsScript::OnDestroy() {
  // A newer instance that has already taken the pointer is left in place.
  if (instance == this) instance = nullptr;
}

void RateUsScript::Start() {
  if (!isCounterBased) return;
  // A counter of 2 lets two starts pass, going to 1 and 0, and the third asks.
  if (iterationCounter == 0)
    ShowRateUsPopUp();
  else
    iterationCounter -= 1;
}

void RateUsScript::ShowRateUsPopUp() {
  // Nothing is shown once the player has gone to rate, or without a connection.
  if (engine::PlayerPrefs::GetInt("IsWeRated", 0) != 0 || !ReachesInternet()) return;
  engine::Image* backdrop = blackTexture.get();
  if (!backdrop) return;
  // Makes the backdrop take the pointer, so controls beneath it cannot be pressed; HideRateUs
  // undoes this.
  backdrop->raycastTarget = true;
  engine::Tween::ColorTo(&backdrop->gameObject(), engine::TweenArgs()
                                                      .color({1, 1, 1, 0.5f})
                                                      .time(0.5f)
                                                      .onComplete("ShowPopUp")
                                                      .onCompleteTarget(&gameObject()));
}

void RateUsScript::ShowPopUp() {
  scene::SetActive(rateUsPopUp, true);
  engine::Time::timeScale = 0;
}

void RateUsScript::rateUsButton() {
  engine::Time::timeScale = 1;
  engine::PlayerPrefs::SetInt("IsWeRated", 1);
  OpenWebAddress(storeUrl);
  HideRateUs();
}

void RateUsScript::WillRateUsLaterButton() {
  engine::Debug::Log("Rate Us Later Button Clicked");
  engine::Time::timeScale = 1;
  // Starts a new countdown, so the question returns after that many further starts.
  iterationCounter = afterHowMuchIteration;
  HideRateUs();
}

void RateUsScript::HideRateUs() {
  engine::Image* backdrop = blackTexture.get();
  if (backdrop) {
    backdrop->raycastTarget = false;
    engine::Tween::ColorTo(&backdrop->gameObject(), engine::TweenArgs().color({1, 1, 1, 0}).time(0.5f));
  }
  scene::SetActive(rateUsPopUp, false);
}

}  // namespace game
