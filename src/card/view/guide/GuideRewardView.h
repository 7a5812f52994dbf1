#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class TextField;
}  // namespace platform

namespace card::card {
class CardVo;
class RuneVo;
}  // namespace card::card

namespace card::guide {

// The banner's content: the plate mc_messageAlert with its picture frame
// mc_headIcon, the texts txt_desc1, txt_desc2, txt_itemName and
// txt_soloDesc, and a picture under the frame. It draws one message by its
// type (GuideMessage's constants) and ignores the pointer.
//
// The item of a message is a card record (std::shared_ptr<CardVo>), a rune
// record (std::shared_ptr<const RuneVo>) or a value (platform::Json: an
// amount or a text); the text is a value too.
class GuideRewardView : public platform::Sprite {
 public:
  GuideRewardView();
  ~GuideRewardView() override;
  const char* className() const override { return "GuideRewardView"; }

  void setReward(const std::any& item, const platform::Json& text, int type);
  // A card or rune won, with the count after the name (none for 0). A
  // record the static data lacks shows the line without a picture.
  void setShowInfo(const std::any& item, int count);
  // An amount of coins (GOLD), tickets (TICKET) or diamonds (DIM) with a
  // text; no figure for 0.
  void setShowGold(int64_t amount, const std::string& text, int type);
  void setShowDust(int64_t, const std::string&, int) {}

  platform::Sprite* clip() const { return clip_; }
  platform::Bitmap* picture() const { return picture_; }
  platform::TextField* field(const char* name) const;
  // The card id whose picture shows (0 none), for tests and the level-up.
  int32_t pictureCardId() const { return pictureCard_; }

 private:
  void hideAll();
  void setText(const char* name, const std::string& text);
  void showPicture(std::shared_ptr<platform::BitmapData> picture);
  void showDesc(const std::string& first, const std::string& second);
  void showSolo(const std::string& text);
  void showUpgrade(const std::string& title, const std::string& details);

  platform::Sprite* clip_ = nullptr;
  platform::DisplayObject* frame_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  int32_t pictureCard_ = 0;
};

}  // namespace card::guide
