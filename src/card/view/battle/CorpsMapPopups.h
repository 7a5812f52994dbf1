#pragma once
#include <string>
#include <vector>

#include "card/vo/battle/CorpsBattleRecords.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}
namespace card::legion {
class LegionEmblem;
}

namespace card::battle {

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
};

// The legions already signed up for a territory, two a row.
class CorpsSignPopup : public CorpsPopup {
 public:
  CorpsSignPopup();
  void init(const std::vector<SignRow>& rows, const std::string& territory, const std::string& time);
  void update() {}
  int rowCount() const;

 protected:
  void tapped(const std::string& button) override;

 private:
  platform::Sprite* list_ = nullptr;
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
