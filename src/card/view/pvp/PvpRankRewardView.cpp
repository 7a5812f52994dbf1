/*
 * Lists the season's rewards, one RewardRow for each record that setRewardList receives. A row
 * draws its range or zone, the award's text through rewardText, and a picture; for cards and runes
 * the picture is a widget borrowed from ItemManager, which the row gives back when it is
 * destroyed. A tap on such a widget opens its details, and update keeps the list running until
 * dispose.
 */
#include "card/view/pvp/PvpRankRewardView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/pvp/PvpClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/card/RunePhoto.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"

namespace card::pvp {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using platform::member;
using Parts = PvpViewParts;

namespace {

std::string lan(const std::string& key) { return LanConfig::get(key); }

// A reward row: the zone or rank range, the award's picture and text. A
// card or rune picture is the row's tappable item.
class RewardRow : public platform::Sprite {
 public:
  explicit RewardRow(const Json& row) {
    setName("PvpRewardRow");
    auto* clip = addChild(PvpClips::rankRewardItem());
    // The presence of BattleType, not its value, tells a zone row from a rank row. A zone row
    // takes its icon frame from BattleId; a rank row uses frame 6 and writes its range, so a min
    // of 1 and a max of 10 read "1~10".
    const bool zoneRow = row.is_object() && row.contains("BattleType");
    const int frame = zoneRow ? platform::toInt32(member(row, "BattleId")) : 6;
    Parts::frame(clip, "mc_fieldIcon", frame);
    Parts::frame(clip, "mc_battleField", frame);
    Parts::fit(clip, "txt_rank",
               zoneRow ? std::string() : Parts::textOf(member(row, "min")) + "~" + Parts::textOf(member(row, "max")),
               true);
    const Json& award = member(row, "award");
    Parts::fit(clip, "txt_reward", PvpRankRewardView::rewardText(award));
    auto* head = Parts::find<platform::Sprite>(clip, "mc_headIcon");
    const int type = platform::toInt32(member(award, "AwardType"));
    const int value = platform::toInt32(member(award, "AwardValue"));
    // Placed at the bottom of mc_headIcon, so the clip's own art stays on top.
    auto icon = [head](const resource::BitmapResource::Picture& picture) {
      auto b = std::make_unique<platform::Bitmap>(picture);
      b->setWidth(80);
      b->setHeight(80);
      head->addChildAt(std::move(b), 0);
    };
    if (type == 1) icon(resource::BitmapResource::sharedPicture("MoneyIcon"));
    if (type == 2) icon(resource::BitmapResource::getShopBigDiamondIcon());
    if (type == 3) icon(resource::BitmapResource::sharedPicture("MagicCoinIcon"));
    if (type == 4 || type == 6) {
      if (auto card = factory::VoFactory::getInstance().getCardVo(value)) {
        // Set before the widget is requested, as the widget is made from this record.
        if (type == 6) card->IsChip = 1;
        auto widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO);
        if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
          photo->dispose();
          photo->hideTime();
          photo->setFrame(1, 1);
        }
        place(head, std::move(widget));
      }
    }
    if (type == 5) {
      if (auto rune = factory::VoFactory::getRuneVo(value)) {
        // The widget gets a copy of the rune and not the object the factory returned.
        auto widget = ItemManager::getInstance().getItem(rune->clone(), ItemManager::PHOTO);
        if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get())) {
          photo->dispose();
          photo->setContainer(resource::BitmapResource::getGoodsItemFrame(), 6, 6);
        }
        place(head, std::move(widget));
      }
    }
  }
  // Runs before the base class destroys the children, so the widget can still be taken out and
  // returned to the pool instead of being deleted with the row.
  ~RewardRow() override {
    if (!item) return;
    auto owned = item->parent()->removeChild(item);
    // Ownership comes back as a display object and the pool takes an ItemBase, so the pointer is
    // released here and wrapped again below. Without the release it would be deleted twice.
    owned.release();
    item->dispose();
    // Undoes the scale from place(), so that the pool gets the widget back at full size.
    item->setScale(1);
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(item), ItemManager::PHOTO);
  }
  const char* className() const override { return "PvpRewardRow"; }
  // The borrowed widget, owned by mc_headIcon while shown. It stays null for awards of types 1 to
  // 3 and for an unknown card or rune, and such rows have nothing to tap.
  card::ItemBase* item = nullptr;

 private:
  void place(platform::Sprite* head, std::unique_ptr<card::ItemBase> widget) {
    // A widget that finds no place is not recorded in item, so the destructor does not look for
    // it.
    if (!widget || !head) return;
    // 80 / 110 is about 0.73, which brings a side of 110 to the 80 that the plain pictures have.
    widget->setScale(80.0 / 110);
    item = head->addChild(std::move(widget));
  }
};

}  // namespace

// Types 1 to 3 put the amount into their text, the others a name. An unknown id still gives a
// readable line with "NO CARD" or "NO RUNE", and an unknown type gives an empty one.
std::string PvpRankRewardView::rewardText(const Json& award) {
  const int type = platform::toInt32(member(award, "AwardType"));
  const int value = platform::toInt32(member(award, "AwardValue"));
  switch (type) {
    case 1:
    case 2:
    case 3:
      return LanConfig::replace(lan("activity" + std::to_string(type)), value);
    case 4:
    case 6: {
      auto card = factory::VoFactory::getInstance().getCardVo(value);
      // Card chips are type 6 here, shown with the "activity7" text.
      const std::string text =
          LanConfig::replace(lan(type == 4 ? "activity4" : "activity7"), card ? card->CardName : "NO CARD");
      // Chips carry their count at the end, so an AwardNum of 3 adds "X3". Without a known card
      // the count is left out.
      return type == 6 && card ? text + "X" + std::to_string(platform::toInt32(member(award, "AwardNum"))) : text;
    }
    case 5: {
      auto rune = factory::VoFactory::getRuneVo(value);
      return LanConfig::replace(lan("activity5"), rune ? rune->RuneName : "NO RUNE");
    }
    default:
      return "";
  }
}

PvpRankRewardView::PvpRankRewardView() {
  setName("PvpRankRewardView");
  addChild(PvpClips::background());
  list_ = Parts::addList(*this, "mc_rewardList", 810, 629, 20, 6);
  addChild(PvpClips::returnButton());
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        card::ItemBase* item = nullptr;
        // Climbs from the tapped object to the list's root. The widget lies inside its row, so it
        // is met first and remembered, and the row above then confirms it.
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent()) {
          if (!item) item = dynamic_cast<card::ItemBase*>(o);
          auto* row = dynamic_cast<RewardRow*>(o);
          // Only the widget the row itself recorded counts; a tap elsewhere in the row has met no
          // widget and opens nothing.
          if (!row || !item || row->item != item) continue;
          Parts::showDetailPausing(*list_, item->getData(), this);
          return;
        }
      },
      false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name != "btn_returnBtn") return false;
    callMethod("closeRewardView");
    callMethod("addFieldView");
    return true;
  });
}

PvpRankRewardView::~PvpRankRewardView() = default;

void PvpRankRewardView::setRewardList(const Json& rows) {
  if (disposed_) return;
  // The old rows and their data go before the new ones are set, so a second call replaces the list
  // and does not add to it.
  list_->dispose();
  list_->datas.clear();
  list_->setItems(
      Parts::rows(rows),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        return std::make_unique<RewardRow>(std::any_cast<Json>(d));
      },
      nullptr, 15, 10);
}

void PvpRankRewardView::update() {
  if (!disposed_) list_->update();
}

void PvpRankRewardView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // ItemSkillView is shared and can outlive this screen, so listeners registered there for the
  // list must not stay behind.
  card::ItemSkillView::getInstance().removeListenersOf(list_);
  list_->setNull();
  list_->removeListenersOf(this);
  removeListenersOf(this);
}

}  // namespace card::pvp
