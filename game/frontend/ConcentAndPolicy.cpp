/*
 * Shows the consent panel until an answer is stored under "ConsentSet"; once one exists, later
 * starts skip the panel and initialise the adverts at once.
 */
#include "game/frontend/ConcentAndPolicy.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/common/SceneSwitches.h"
#include "game/services/MobAdsNetwork.h"

namespace game {

namespace {
void StartAds() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
}
}  // namespace

void ConcentAndPolicy::Start() {
  // Tests that the key exists, not its value, so a stored 0 from Decline also counts as answered.
  if (engine::PlayerPrefs::HasKey("ConsentSet")) {
    StartAds();
    scene::SetActive(consentPanel, false);
  } else {
    scene::SetActive(consentPanel, true);
  }
}

void ConcentAndPolicy::Accept() {
  engine::PlayerPrefs::SetInt("ConsentSet", 1);
  scene::SetActive(consentPanel, false);
  StartAds();
}

void ConcentAndPolicy::Decline() {
  engine::PlayerPrefs::SetInt("ConsentSet", 0);
  scene::SetActive(consentPanel, false);
  StartAds();
}

void ConcentAndPolicy::ShowPrivacy() {
  scene::SetActive(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  scene::SetActive(privacyPanel, false);
}

}  // namespace game
