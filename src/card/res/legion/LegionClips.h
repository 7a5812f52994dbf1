#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::legion {

// The legion's clips, drawn in code with the child names its screens look up.
// Buttons are two-frame clips (frame 2 pressed or selected) with their label
// in txt_label.
class LegionClips {
 public:
  static constexpr double kBorderSize = 96;
  static constexpr double kCellBorder = 74;

  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double w, double h,
                                                   double size = 18, uint32_t colour = 0xFFFFFF, bool centred = false);
  static std::unique_ptr<platform::TextField> input(const std::string& name, double x, double y, double w, double h);
  static std::unique_ptr<platform::MovieClip> button(const std::string& name, const std::string& label,
                                                     double w = 150, double h = 50);
  static std::unique_ptr<platform::Sprite> plate(const std::string& name, double w, double h,
                                                 uint32_t colour = 0x22303F);
  static std::unique_ptr<platform::Sprite> background();
  static std::unique_ptr<platform::MovieClip> returnButton();
  // The emblem border: frame n (1 to 6) is the ring of emblem level n.
  static std::unique_ptr<platform::MovieClip> badgeBorder(const std::string& name = "LegionBadgeBorder");
  // A two-frame row background (frame 2 selected).
  static std::unique_ptr<platform::MovieClip> rowBackground(double w, double h);
  // A technology's icon (type 0 the asset fund's coffer), or none outside 0 to 9.
  static std::unique_ptr<platform::Sprite> techIcon(int type);

  static std::unique_ptr<platform::Sprite> socialPage();
  static std::unique_ptr<platform::Sprite> legionFrame();
  static std::unique_ptr<platform::MovieClip> tabButton(const std::string& label);
  static std::unique_ptr<platform::Sprite> searchBox();
  static std::unique_ptr<platform::Sprite> pageNavigation();
  static std::unique_ptr<platform::Sprite> legionItem();
  static std::unique_ptr<platform::Sprite> legionInfoItem();
  static std::unique_ptr<platform::MovieClip> jobUpgradeButton();
  static std::unique_ptr<platform::Sprite> modifySlogan();
  static std::unique_ptr<platform::Sprite> memberItem();
  static std::unique_ptr<platform::Sprite> applicantItem();
  static std::unique_ptr<platform::Sprite> createLegion();
  static std::unique_ptr<platform::Sprite> badgeUpgrade();
  static std::unique_ptr<platform::Sprite> badgeSelection();
  static std::unique_ptr<platform::Sprite> selectionItemBorder();
  static std::unique_ptr<platform::Sprite> legionTech();
  static std::unique_ptr<platform::Sprite> contributeCoin();
  static std::unique_ptr<platform::Sprite> techDialog();
  static std::unique_ptr<platform::Sprite> legionShop();
  static std::unique_ptr<platform::Sprite> shopCardDefault();
};

}  // namespace card::legion
