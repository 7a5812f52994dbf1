#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace card::res {
class CardRewardMc;
}

namespace card::award {

// The reward slideshow: one page at a time (coins and experience, tickets
// and cash, points, then each card, card chip, rune, magic chip, item and
// point target), each sliding in from the right and resting in the middle
// until a tap slides it out. Filling it credits coins, tickets and cash to
// the profile at once. After the last page it runs its callback, sends
// "rewardPopupClose" and takes itself down. While any slideshow shows, the
// screens of the main clip take no taps.
//
// A slideshow lives on the main clip from make() on (hidden until show),
// which owns it; owners hold it weakly.
class AwardPopUp : public platform::Sprite {
 public:
  using Json = platform::Json;

  static constexpr const char* REWARD_POPUP_CLOSE = "rewardPopupClose";
  static constexpr int SCREEN_WIDTH = 960;
  static constexpr int SCREEN_HEIGHT = 640;
  static constexpr int INIT_ACC = 150;

  static constexpr int TYPE_DATA_REWARD = 0;
  static constexpr int TYPE_COST_REWARD = 1;
  static constexpr int TYPE_POINT_REWARD = 2;
  static constexpr int TYPE_CARD_REWARD = 3;
  static constexpr int TYPE_CARD_CHIP_REWARD = 4;
  static constexpr int TYPE_RUNE_REWARD = 5;
  static constexpr int TYPE_CHIP_REWARD = 6;
  static constexpr int TYPE_ITEM_REWARD = 7;
  static constexpr int TYPE_POINT_REACH = 8;

  // What the slideshow reaches of other features. Empty hooks keep their
  // defaults.
  struct Hooks {
    // The main clip the slideshow stands on. Default: the application's.
    std::function<platform::DisplayObjectContainer*()> mainClip;
    // Whether the stage screen's story dialogue is showing (taps then do
    // nothing). Default: never.
    std::function<bool()> storyShowing;
    // The offer to share a card of four or more stars (PushController
    // cardSend). Default: nothing.
    std::function<void(int cardId)> cardSend;
  };
  static void setHooks(Hooks hooks);

  // A new slideshow, hidden, on top of the main clip.
  static AwardPopUp* make();
  // Slideshows showing now.
  static int showing();

  AwardPopUp();
  ~AwardPopUp() override;
  const char* className() const override { return "AwardPopUp"; }

  int type = -1;
  int rewardIdx = -1;
  bool isMazeFinishedReward = false;
  std::function<void()> func;
  int acc = INIT_ACC;
  int animationState = 0;

  void init();
  void setDataReward(const Json& list);
  void setCardReward(const Json& list);
  void setCardChipRewards(const Json& list);
  void setRuneReward(const Json& list);
  void setChipReward(const Json& list);
  void setItemReward(const Json& list);
  void setPointLevel(const Json& list);
  void setCallBack(std::function<void()> callback) { func = std::move(callback); }
  void show();
  void hide();
  // Takes the slideshow down without its callback or close event.
  void dispose();

  void updateByType();
  void updateCard();
  void updateCardChip();
  void updateChip();
  void updateRune();

  // The value of a data position (0 for an absent or empty one).
  int64_t dataAt(size_t position) const;
  res::CardRewardMc* clip() const { return mc_; }
  platform::Bitmap* itemIcon() const { return itemIcon_; }
  int visibleStars() const;

 private:
  void stopListeningAndReturnStars();
  void toNext();
  bool present(int kind) const;
  const Json& listOf(int kind) const;
  void step();
  void tapped();
  void showCardPicture(int cardId, bool chip);
  void centreIcon();
  platform::TextField* field(const std::string& name) const;
  platform::DisplayObject* part(const std::string& name) const;
  void setTitle(const std::string& field, const std::string& key, const std::string& mazeKey);
  void placeRow(const std::string& icon, const std::string& counter, double y);
  void pointerInput();

  res::CardRewardMc* mc_ = nullptr;
  platform::Bitmap* itemIcon_ = nullptr;
  platform::Bitmap* cardChipIcon_ = nullptr;
  std::array<platform::Bitmap*, 5> stars_{};
  std::shared_ptr<platform::BitmapData> chipIcon_;
  Json dataRewards_ = Json::array();
  Json cardRewards_ = Json::array();
  Json cardChipRewards_ = Json::array();
  Json runeRewards_ = Json::array();
  Json chipRewards_ = Json::array();
  Json itemRewards_ = Json::array();
  Json pointRewards_ = Json::array();
  bool listening_ = false;
  bool counted_ = false;
  bool disposed_ = false;
};

}  // namespace card::award
