#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The advertising-consent panel: asks once per installation, records the answer and starts the adverts
/// (personalised after Accept, non-personalised after Decline).
class ConcentAndPolicy : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> consentPanel;
  engine::Ref<engine::GameObject> privacyPanel;

  void Start() override;
  void Accept();
  void Decline();
  void ShowPrivacy();
  void PrivacyOkay();
};

}  // namespace game
