#pragma once
#include <string>
#include "engine/core/Behaviour.h"

#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// Asks the player to rate the game: a countdown over the starts of the scenes that carry it decides when;
/// a dark backdrop fades in, then the pop-up freezes the game until the player rates (no more prompts) or
/// postpones (the countdown starts again).
class RateUsScript : public engine::Behaviour {
 public:
  static inline RateUsScript* instance = nullptr;
  /// Scene starts left before the prompt shows; kept for as long as the game runs.
  static inline int iterationCounter = 2;
  static constexpr int kFirstCountdown = 2;

  engine::Ref<engine::Image> blackTexture;
  engine::Ref<engine::GameObject> rateUsPopUp;
  bool isCounterBased = false;
  std::string rateUsLink;
  int afterHowMuchIteration = 4;
  std::string storeUrl;  ///< configuration: the game's page in the store

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowRateUsPopUp();
  void ShowPopUp();  ///< completion of the backdrop's fade-in
  void rateUsButton();
  void WillRateUsLaterButton();
  void HideRateUs();

  /// Back to the start of a run (the countdown is not stored).
  static void Discard();
};

}  // namespace game
