#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The main menu: flies the title and the buttons in, shows the privacy policy on the very first opening
/// (game time stands still until it is accepted), starts the menu music and the banner, and handles Play,
/// Rate, More games, Policy, Settings and the quit confirmation opened by the back key.
class MainMenu : public engine::Behaviour {
 public:
  static inline MainMenu* instance = nullptr;

  std::vector<engine::Ref<engine::GameObject>> menuPanel;  ///< hidden while the policy panel is open
  engine::Ref<engine::GameObject> PolicyPanel;
  /// The settings panel as the menu sees it; when the sound manager carries its own, that one.
  engine::Ref<engine::GameObject> SettingPanel;
  engine::Ref<engine::GameObject> BGImage;
  std::vector<engine::Ref<engine::GameObject>> levelpanel;
  std::vector<engine::Ref<engine::GameObject>> busOrder;
  std::vector<engine::Ref<engine::GameObject>> bgs;
  std::vector<engine::Ref<engine::GameObject>> quit_Panel;
  int truck_num = 0;
  int current_Screen = 0;
  bool check = false;  ///< Play is allowed

  /// Configuration: the app's store page, the maker's page in the store, the privacy policy.
  std::string rateUrl;
  std::string moreGamesUrl;
  std::string policyUrl;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void wait();
  void CustumDisplayBanner();
  void ok();     ///< completion of the Play button's entrance
  void notok();  ///< completion of its exit
  void buttonClick();

  void PlayBtnUp();
  void RateBtnUp();
  void FunBtnUp();
  void Policy();
  void Accept();
  void VisitWeb();
  void SettingPannel();
  void SettingBack();
  void quit_Yes();
  void quit_No();
  void backBUtton();
  /// Opens the quit confirmation.
  void Exit();

 private:
  void ShowMenuEntries(bool shown);
};

}  // namespace game
