#pragma once
#include <string_view>

namespace game {

/// Which of the four level selections scene 1 shows: the paged buttons (the default), the card window, the
/// carousel or the level map. Kept in the settings store under "LevelSelectForm"; every way to scene 1 loads
/// the chosen one.
class LevelSelectForm {
 public:
  static constexpr std::string_view kKey = "LevelSelectForm";
  static constexpr int kPagedButtons = 0;
  static constexpr int kCardWindow = 1;
  static constexpr int kCarousel = 2;
  static constexpr int kMap = 3;
  static constexpr int kCount = 4;

  /// The stored choice; a value that names no form reads as the paged buttons.
  static int Chosen();
  static void Choose(int form);
  /// The scene of the build list that shows the form, and the name the settings panel gives it.
  static std::string_view SceneName(int form);
  static std::string_view Label(int form);
  /// Loads the chosen form's scene at the end of the frame.
  static void LoadChosen();
};

}  // namespace game
