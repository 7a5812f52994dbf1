/*
 * Shows a ranking as a sliding list of rows and asks for more rows as the player scrolls. Answers
 * arrive through addRanks(), which fills the list the first time and appends afterwards, while
 * dataLen counts the rows received so that rollBottom() can ask for the next ones. Taps are
 * matched by button name in tapped() and passed on with callMethod(). dispose() brings the view
 * back to its first-fill state.
 */
#include "card/view/dungeons/DungeonRankView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "card/res/dungeons/DungeonClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemManager.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dungeons {

using platform::Json;
using platform::member;

DungeonsRankItem::DungeonsRankItem() {
  setName("mc_dungeonRankItem");
  res::drawFramedPlate(graphics(), 780, 80, 12, 0x26323F, 1, 2, 0x8090A0);
  addChild(DungeonClips::text("txt_rank", 14, 24, 90, 32, 24, 0xFFE070));
  auto head = DungeonClips::plate("img_head", 60, 60, 0x505A66);
  head->setPosition(122, 10);
  addChildAt(std::move(head), 1);
  addChild(DungeonClips::text("txt_level", 200, 10, 120, 28, 20));
  addChild(DungeonClips::text("txt_name", 200, 42, 240, 28, 20));
  addChild(DungeonClips::text("txt_dungeonsLevel", 460, 24, 100, 32, 24, 0xFFE070));
  addChild(DungeonClips::text("txt_time", 580, 24, 190, 32, 20));
  // A tap anywhere on the row then has the row itself as its target, not one of its texts.
  setMouseChildren(false);
}

void DungeonsRankItem::setData(const Json& row) {
  auto set = [this](const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<platform::TextField*>(getChildByName(name))) t->setText(text);
  };
  set("txt_rank", platform::toText(member(row, "Rank")));
  set("txt_level", "Lv." + platform::toText(member(row, "Level")));
  set("txt_dungeonsLevel", platform::toText(member(row, "Layer")));
  set("txt_name", platform::toText(member(row, "NickName")));
  set("txt_time", platform::toText(member(row, "FinishedTime")));
  headId = platform::toInt32(member(row, "Avatar"));
  // Without an avatar the portrait follows the sex: 10000 for 0, 10001 for anything else.
  if (headId == 0) headId = platform::toInt32(member(row, "Sex")) == 0 ? 10000 : 10001;
  if (auto* head = dynamic_cast<platform::Sprite*>(getChildByName("img_head"))) {
    while (head->numChildren() > 0) head->removeChildAt(0);
    // The player's portrait: the photo-size picture of the avatar card.
    auto* portrait = head->addNew<platform::Bitmap>(
        resource::ImageFactory::getInstance().getCardBitmapData(headId, ::card::card::ItemManager::PHOTO),
        platform::Bitmap::PixelSnapping::Auto, true);
    // Brings a picture 110 wide down to the plate's 60.
    portrait->setScale(60.0 / 110);
  }
}

DungeonRankView::DungeonRankView(bool previous) : previous_(previous) {
  setName(previous ? "PreviouslyRankView" : "DailyRankView");
  addChild(res::IllustratedClips::background());
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName(previous ? "mc_dungeonOldRankMainView" : "mc_dungeonDailyRank");
  platform::Sprite* ui = addChild(std::move(clip));
  if (!previous) {
    auto old = DungeonClips::button("btn_oldRank", "PREVIOUS");
    old->setPosition(836, 120);
    ui->addChild(std::move(old));
    auto reward = DungeonClips::button("btn_rankReward", "REWARDS");
    reward->setPosition(836, 190);
    ui->addChild(std::move(reward));
  }
  auto l = std::make_unique<util::VerticalAchSlide>(780, previous ? 510 : 600);
  l->setName("list");
  l->setPosition(10 + 30, previous ? 100 : 20);
  list = addChild(std::move(l));
  // The view is given as the listener's owner, the same value setNull() hands to
  // removeListenersOf().
  list->addEventListener(util::SlideEvent::ROLL_BOTTOM, [this](platform::Event&) { rollBottom(); }, false, 0, this);
  // tapped() is hooked up only here, so taps on the ranking and reward buttons come through this
  // callback as well.
  DungeonClips::addReturnButton(*this, [this](platform::DisplayObject* target) { tapped(target); });
}

DungeonRankView::~DungeonRankView() = default;

// Each entry must hold exactly a Json, as addRanks() packs it; any_cast throws on another type.
void DungeonRankView::fill(const std::vector<std::any>& rows, bool append) {
  if (append) {
    list->addNewDatas(rows);
    return;
  }
  list->dispose();
  list->setItems(
      rows,
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto item = std::make_unique<DungeonsRankItem>();
        item->setData(std::any_cast<Json>(d));
        return item;
      },
      nullptr, 10, 5);
}

void DungeonRankView::addRanks(const Json& rows) {
  std::vector<std::any> data;
  if (rows.is_array())
    for (Json row : rows) {
      // The loop works on a copy of the row, so blanking the time leaves the caller's data as it
      // was.
      if (previous_ && row.is_object()) row["FinishedTime"] = "";
      data.emplace_back(std::move(row));
    }
  // Non-object entries count too. An answer that is no array adds nothing.
  dataLen += static_cast<int>(data.size());
  // The first answer sets the list up even when it is empty; a later empty one changes nothing.
  if (firstIn) {
    fill(data, false);
    firstIn = false;
  } else if (!data.empty()) {
    fill(data, true);
  }
}

// Positions count from 1: with 30 rows loaded the next request starts at 31 and asks for 30.
void DungeonRankView::rollBottom() { callMethod(previous_ ? "getOldRank" : "getDailyRank", dataLen + 1, 30); }

void DungeonRankView::update() { list->update(); }

void DungeonRankView::dispose() {
  list->dispose();
  list->datas.clear();
  // Without these two resets the next answer would be appended, and the next request would start
  // too far down.
  firstIn = true;
  dataLen = 0;
}

void DungeonRankView::tapped(platform::DisplayObject* target) {
  // Climbs from the touched object towards the view, so a tap on a button's label still finds the
  // button.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_returnBtn") {
      // The previous ranking is left for the daily one, so that has to be opened again.
      if (previous_) {
        callMethod("closeOldRank");
        callMethod("openDailyRank");
      } else {
        callMethod("closeDailyRank");
      }
      return;
    }
    if (name == "btn_oldRank") {
      callMethod("openOldRank");
      callMethod("closeDailyRank");
      return;
    }
    if (name == "btn_rankReward") return callMethod("openAwardView");
  }
}

void DungeonRankView::setNull() {
  list->setNull();
  removeListenersOf(this);
}

}  // namespace card::dungeons
