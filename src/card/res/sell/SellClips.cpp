#include "card/res/sell/SellClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/resource/BitmapResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// A choose button whose label field carries the name the view fills.
void chooseButton(platform::Sprite& ui, const char* name, const char* label, double x) {
  auto b = DeckClips::pressButton(name, "", 300, 56);
  b->getChildByName("txt_label")->setName(label);
  b->setPosition(x + (SellClips::kListWidth - 300) / 2, SellClips::kListY - 66);
  ui.addChild(std::move(b));
}

// The dark well a list scrolls in, a little larger than the list.
void well(platform::Sprite& ui, double x) {
  auto* s = ui.addNew<platform::Sprite>();
  drawFramedPlate(s->graphics(), SellClips::kListWidth + 16, SellClips::kListHeight + 16, 14, 0x101822, 1, 2, 0x6A5430);
  s->setPosition(x - 8, SellClips::kListY - 8);
  s->setMouseEnabled(false);
}

}  // namespace

std::unique_ptr<platform::Sprite> SellClips::sellMainUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_SellMainUI");
  well(*ui, kCardListX);
  well(*ui, kRuneListX);
  chooseButton(*ui, "btn_slectedCard", "txt_selectCard", kCardListX);
  chooseButton(*ui, "btn_selectedRune", "txt_selectRune", kRuneListX);

  // The coin purse at the top right.
  auto* purse = ui->addNew<platform::Sprite>();
  purse->setName("mc_coins");
  drawFramedPlate(purse->graphics(), 230, 48, 12, 0x1C2638, 1, 2, 0xC8A050);
  purse->setPosition(710, 12);
  purse->setMouseChildren(false);
  auto* coin = purse->addNew<platform::Bitmap>(resource::BitmapResource::sharedPicture("icon_rewardCoin"));
  coin->setPosition(6, 2);
  coin->setScaleX(44.0 / 48);
  coin->setScaleY(44.0 / 48);
  ui->addChild(CardClips::text("txt_userCoins", 764, 22, 170, 30, 24, 0xFFCC33));

  // The value of the choice and the sell button along the foot.
  auto* foot = ui->addNew<platform::Sprite>();
  drawFramedPlate(foot->graphics(), 520, 52, 12, 0x1C2638, 1, 2, 0xC8A050);
  foot->setPosition(120, 578);
  foot->setMouseEnabled(false);
  ui->addChild(CardClips::text("txt_totalValue", 136, 590, 220, 30, 22));
  ui->addChild(CardClips::text("txt_value", 370, 588, 250, 32, 26, 0xFFCC33));
  auto sell = DeckClips::pressButton("btn_sellButton", "SELL", 200, 56);
  sell->setPosition(690, 576);
  ui->addChild(std::move(sell));
  return ui;
}

}  // namespace card::res
