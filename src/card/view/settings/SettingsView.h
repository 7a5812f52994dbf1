#pragma once
#include <memory>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class BitmapData;
class MovieClip;
}  // namespace platform
namespace card::util {
class VerticalAchSlide;
}

namespace card::settings {

class SettingsInfo;
class SettingsUIMc;
class ChangeNickMc;
class HeadIconSelectMc;

// One row of the avatar grid: four slots, each a picture under its frame.
// A slot whose picture stands for a locked card cannot be chosen.
class HeadIconBar : public platform::Sprite {
 public:
  struct Icon {
    std::shared_ptr<platform::BitmapData> picture;
    bool locked = false;
  };
  static constexpr int kSlots = 4;
  static constexpr double kSlotGap = 15;

  explicit HeadIconBar(int row) : row_(row) { setName("HeadIconBar"); }
  const char* className() const override { return "HeadIconBar"; }
  int row() const { return row_; }

  // Up to four pictures; every other slot is hidden.
  void setIcons(const std::vector<Icon>& icons);
  // The slot under a stage point, -1 for none, an empty or a locked slot.
  int getClickIdx(const platform::Point& stagePoint) const;
  platform::Bitmap* picture(int slot) const;
  void dispose();

 private:
  int row_;
  std::vector<platform::Bitmap*> pictures_;
  std::vector<platform::DisplayObject*> frames_;
  std::vector<bool> locked_;
};

// The settings screen: the switch pairs, the large avatar with its grid of
// the unlocked cards, the nickname form and the Facebook button. Its taps
// go to the settings controller by name.
class SettingsView : public ria::ViewComponent {
 public:
  static constexpr int SETTINGS_OPEN_MUSIC = 0;
  static constexpr int SETTINGS_CLOSE_MUSIC = 1;
  static constexpr int SETTINGS_OPEN_AUDIO = 2;
  static constexpr int SETTINGS_CLOSE_AUDIO = 3;
  static constexpr int SETTINGS_OPEN_AUTO_FIGHT = 4;
  static constexpr int SETTINGS_CLOSE_AUTO_FIGHT = 5;
  static constexpr int SETTINGS_CHANGE_HEAD_ICON = 6;

  // The grid position of the avatar chosen last, counted row by row over the
  // grid's pictures: 0 the default avatar, k the k-th card of the
  // compendium's list. One value for the whole program, never reset.
  static inline int curSelectIconIdx = 0;

  SettingsView();
  ~SettingsView() override;
  const char* className() const override { return "SettingsView"; }

  // Redraws the switch pairs and the Facebook button.
  void update(const SettingsInfo& settings, bool facebookBound);
  // Builds the avatar grid anew from the compendium's list and shows it.
  void openEditUI();
  bool gridShown() const;
  // Hides the grid and its background.
  void closeEditUI();
  void setHeadIcon(std::shared_ptr<platform::BitmapData> picture);
  void showChangeNick(int price);
  void closeNick();
  void enterFrame();
  void dispose() override;

  SettingsUIMc* ui() const { return ui_; }
  ChangeNickMc* nickForm() const { return nick_; }
  util::VerticalAchSlide* headIconGrid() const { return grid_.get(); }
  HeadIconSelectMc* selectHeadIconBg() const { return selectBg_; }
  platform::Bitmap* headIcon() const { return headIcon_; }
  // The grid's rows of pictures.
  const std::vector<std::vector<HeadIconBar::Icon>>& headIconBitmap() const { return rows_; }

  int curLineIdx = 0;
  int nick_cash = 0;

 private:
  void tapped(platform::DisplayObject* target);
  void gridTapped(platform::DisplayObject* target);
  void nickOk();

  SettingsUIMc* ui_ = nullptr;
  platform::Bitmap* headIcon_ = nullptr;
  HeadIconSelectMc* selectBg_ = nullptr;
  ChangeNickMc* nick_ = nullptr;
  platform::WeakRef<util::VerticalAchSlide> grid_;
  std::vector<std::vector<HeadIconBar::Icon>> rows_;
};

}  // namespace card::settings
