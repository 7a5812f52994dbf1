#pragma once
#include <string>
#include <vector>

#include "card/util/slide/AchSlide.h"
#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}
namespace card::legion {
class LegionEmblem;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::battle {

// Fills a corps touch list afresh with one row per datum, all made at once,
// gap pixels apart.
void showEveryRow(util::VerticalAchSlide& list, std::vector<util::SlideDatum> data, util::SlideRequest make,
                  util::SlideRelease release, int gap);

// What the three map popups share: centred on the main screen when shown,
// and the map's drags and taps back on when they close.
class CorpsPopup : public platform::Sprite {
 public:
  CorpsPopup(const std::string& name, double w, double h);
  void show();
  void hide();
  bool showing() const { return visible() && parent(); }
  void dispose();

 protected:
  virtual void tapped(const std::string& button) = 0;
  // After show() and hide().
  virtual void shown() {}
  virtual void hidden() {}
};

// The legions already signed up for a territory, two a row, in a touch
// list that scrolls only while the popup shows.
class CorpsSignPopup : public CorpsPopup {
 public:
  static constexpr double kListWidth = 520;
  static constexpr double kListHeight = 290;
  static constexpr double kRowHeight = 44;
  static constexpr int kRowGap = 6;
  CorpsSignPopup();
  ~CorpsSignPopup() override;
  void init(const std::vector<SignRow>& rows, const std::string& territory, const std::string& time);
  void update();
  int rowCount() const;
  util::VerticalAchSlide* list() const { return list_; }

 protected:
  void tapped(const std::string& button) override;
  void shown() override;
  void hidden() override;

 private:
  util::VerticalAchSlide* list_ = nullptr;
};

// The bid: a whole number typed in.
class CorpsPricePopup : public CorpsPopup {
 public:
  CorpsPricePopup();
  platform::TextField* input() const { return input_; }
  void clearInput();
  // Shows with an empty number field.
  void show() {
    clearInput();
    CorpsPopup::show();
  }

 protected:
  void tapped(const std::string& button) override;

 private:
  platform::TextField* input_ = nullptr;
};

// Fight or watch a territory's battle.
class CorpsFightPopup : public CorpsPopup {
 public:
  CorpsFightPopup();
  void update(const CorpsMapItem& item, const std::string& territory);
  void show(bool fight, bool watch);

 protected:
  void tapped(const std::string& button) override;

 private:
  legion::LegionEmblem* emblem1_ = nullptr;
  legion::LegionEmblem* emblem2_ = nullptr;
};

}  // namespace card::battle
