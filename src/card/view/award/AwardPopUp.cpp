/*
 * Plays a set of rewards as a run of pages that slide across the main clip one after another. The
 * setters store the lists, init() puts the picture, stars and chip mark into the clip, and show()
 * starts the run; init() must come before show(), because the card pages use those parts without a
 * check. From then on step() moves the page on each frame, tapped() releases a resting page, and
 * toNext() picks the following page or ends the run in hide(). One count shared by the slideshows
 * decides whether the main clip's children take taps, so a popup must enter and leave it exactly
 * once.
 */
#include "card/view/award/AwardPopUp.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/factory/VoFactory.h"
#include "card/model/user/UserInfo.h"
#include "card/res/award/CardRewardMc.h"
#include "card/res/card/CardPictures.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/WidgetParts.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/HookRegistry.h"

namespace card::award {

using config::LanConfig;
using Json = platform::Json;

namespace {

// A function-local static is built on first use, so the registration below can refer to it during
// static initialisation, whatever the order of the other globals.
AwardPopUp::Hooks& hookStore() {
  static AwardPopUp::Hooks h;
  return h;
}

int& showingCount() {
  static int n = 0;
  return n;
}

// May return null, from the hook as well as from the application; make() and pointerInput() both
// check for it.
platform::DisplayObjectContainer* mainClip() {
  if (hookStore().mainClip) return hookStore().mainClip();
  return app::Application::getInstance().mainMc();
}

// A list argument: an array as it is, anything else an empty list.
Json listArg(const Json& list) { return list.is_array() ? list : Json::array(); }

// A data position: a number or numeric text, or a one-element list holding
// one; anything else (absent, empty) 0.
int64_t amountOf(const Json& v) {
  // Worked cases: 5 and [5] both give 5, while [], [5, 6] and [[5]] give 0.
  if (v.is_array()) return v.size() == 1 && !v[0].is_array() ? platform::toInt(v[0]) : 0;
  return platform::toInt(v);
}

// Pages after these kinds take their entries from a list.
bool isListKind(int kind) { return kind >= AwardPopUp::TYPE_CARD_REWARD; }

}  // namespace

namespace {
using ListedHooks = AwardPopUp::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "AwardPopUp", &hookStore,
    {
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
        RIA_HOOK(ListedHooks, storyShowing),
        RIA_HOOK(ListedHooks, cardSend),
    });
}  // namespace

// Replaces the whole set: a hook left empty in the new one goes back to its default, even if an
// earlier call had filled it.
void AwardPopUp::setHooks(Hooks hooks) { hookStore() = std::move(hooks); }

int AwardPopUp::showing() { return showingCount(); }

AwardPopUp* AwardPopUp::make() {
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) {
    static platform::Sprite parked;
    platform::Log::warn("award", "no main clip: the slideshow stays off the display");
    // The parked sprite owns the popup in place of the main clip, so callers still get a pointer
    // they can fill and show.
    main = &parked;
  }
  return main->addChild(std::make_unique<AwardPopUp>());
}

AwardPopUp::AwardPopUp() {
  setName("AwardPopUp");
  mc_ = addChild(std::make_unique<res::CardRewardMc>());
  chipIcon_ = res::CardPictures::make("mc_ChipIcon");
}

AwardPopUp::~AwardPopUp() {
  // Covers a popup destroyed while it still counts as showing. dispose() clears counted_, so the
  // same popup is not taken off twice.
  if (counted_) --showingCount();
}

// Callers here use the result of field() and part() unchecked, so a name passed in has to exist in
// the reward clip.
platform::TextField* AwardPopUp::field(const std::string& name) const {
  return mc_->child<platform::TextField>(name);
}

platform::DisplayObject* AwardPopUp::part(const std::string& name) const { return mc_->getChildByName(name); }

// Taps and frames stop reaching the popup, and its stars go back to the
// widget pool.
void AwardPopUp::stopListeningAndReturnStars() {
  removeListenersOf(this);
  // The tap listener sits on the stage, not on the popup, and the stage can only be reached while
  // the popup is on the display. This therefore has to run before the popup is taken off its
  // parent.
  if (auto* st = stage()) st->removeListenersOf(this);
  listening_ = false;
  for (auto*& star : stars_) {
    if (!star) continue;
    // Ownership moves from the clip to the pool. The clip hands back a general display object, and
    // the cast holds because stars_ is filled with bitmaps only.
    auto owned = mc_->removeChild(star);
    card::ItemManager::getInstance().collectSmallStar(
        std::unique_ptr<platform::Bitmap>(static_cast<platform::Bitmap*>(owned.release())));
    star = nullptr;
  }
}

void AwardPopUp::init() {
  // What an earlier use left.
  stopListeningAndReturnStars();
  // The old picture and mark go before any index is read below; otherwise a second init() would
  // leave two of each in the clip.
  if (itemIcon_) mc_->removeChild(itemIcon_);
  if (cardChipIcon_) mc_->removeChild(cardChipIcon_);

  // From the bottom, just under the picture frame: picture, stars, mark.
  platform::DisplayObject* head = part("mc_headIcon");
  // With the frame at index 10, the picture goes in at 11, the five stars at 12 to 16 and the chip
  // mark at 17.
  int at = mc_->getChildIndex(head) + 1;
  auto picture = std::make_unique<platform::Bitmap>();
  picture->setName("img_itemIcon");
  itemIcon_ = mc_->addChildAt(std::move(picture), at++);
  // Right to left along the top of the frame.
  for (size_t i = 0; i < stars_.size(); ++i) {
    auto star = card::ItemManager::getInstance().getCardStarSmall();
    // For a frame at x 0 that is 100 wide, the stars land at x 78, 60, 42, 24 and 6. Star 0 is the
    // rightmost, so a card with fewer stars fills the row from the right.
    star->setPosition(head->x() + head->width() - 4 - 18.0 * double(i + 1), head->y() + 4);
    stars_[i] = mc_->addChildAt(std::move(star), at++);
  }
  auto mark = std::make_unique<platform::Bitmap>(resource::BitmapResource::sharedPicture("bm_chipIcon"));
  mark->setName("img_cardChipIcon");
  cardChipIcon_ = mc_->addChildAt(std::move(mark), at);
  // Without picture data the mark has no size to centre by and stays where it was added.
  if (cardChipIcon_->bitmapData())
    cardChipIcon_->setPosition(head->x() + (head->width() - cardChipIcon_->width()) / 2,
                               head->y() + (head->height() - cardChipIcon_->height()) / 2);
  rewardIdx = -1;
  type = -1;
  setVisible(false);
}

// Expects coins, experience, tickets, cash, a magic chip list and points, in that order; a shorter
// list is fine, as dataAt() gives 0 past its end. Call it once per reward, because each call
// credits the profile again.
void AwardPopUp::setDataReward(const Json& list) {
  dataRewards_ = listArg(list);
  rewardIdx = 0;
  const std::pair<size_t, const char*> counters[] = {
      {0, "txt_money"}, {1, "txt_exp"}, {2, "txt_ticket"}, {3, "txt_cash"}, {5, "txt_point"}};
  for (const auto& [pos, name] : counters) {
    // A counter at zero or below keeps its old text, which does not show: present() and
    // updateByType() test the same amounts before they place a row.
    if (dataAt(pos) <= 0) continue;
    const std::string text = "X " + std::to_string(dataAt(pos));
    field(name)->setText(text);
    util::FontUtil::setEmbeddedFons(field(name), text, LanConfig::FONT_NUM, true);
  }
  // Position 4 is itself a list and gets one page per entry. It replaces whatever setChipReward()
  // stored before, so of the two calls the later one wins.
  if (dataRewards_.size() > 4) setChipReward(dataRewards_[4]);
  // Crediting: coins, tickets and cash go into the profile at once;
  // experience and points are not credited here.
  auto& profile = user::UserInfo::getInstance();
  // The three sums are taken from the profile before the first update is made, so no update can
  // affect another's starting value.
  const int32_t coins = platform::plus32(profile.userInfoVo.Coins, dataAt(0));
  const int32_t tickets = platform::plus32(profile.userInfoVo.Ticket, dataAt(2));
  const int32_t cash = platform::plus32(profile.userInfoVo.Cash, dataAt(3));
  profile.updateUserCoins(coins);
  // Cash comes first here, although tickets stand before cash in the reward list.
  profile.updateCashTicket(cash, tickets);
}

int64_t AwardPopUp::dataAt(size_t position) const {
  // Position 4 holds the chip list, not an amount, so it reads as 0 like a position that is
  // absent.
  if (position >= dataRewards_.size() || position > 5 || position == 4) return 0;
  return amountOf(dataRewards_[position]);
}

void AwardPopUp::setCardReward(const Json& list) { cardRewards_ = listArg(list); }
void AwardPopUp::setCardChipRewards(const Json& list) { cardChipRewards_ = listArg(list); }
void AwardPopUp::setRuneReward(const Json& list) { runeRewards_ = listArg(list); }
void AwardPopUp::setChipReward(const Json& list) { chipRewards_ = listArg(list); }
void AwardPopUp::setItemReward(const Json& list) { itemRewards_ = listArg(list); }
void AwardPopUp::setPointLevel(const Json& list) { pointRewards_ = listArg(list); }

const Json& AwardPopUp::listOf(int kind) const {
  switch (kind) {
    case TYPE_CARD_REWARD:
      return cardRewards_;
    case TYPE_CARD_CHIP_REWARD:
      return cardChipRewards_;
    case TYPE_RUNE_REWARD:
      return runeRewards_;
    case TYPE_CHIP_REWARD:
      return chipRewards_;
    case TYPE_ITEM_REWARD:
      return itemRewards_;
    // Any kind without a case ends up here, the three amount kinds included, so callers ask only
    // for list kinds.
    default:
      return pointRewards_;
  }
}

bool AwardPopUp::present(int kind) const {
  switch (kind) {
    case TYPE_DATA_REWARD:
      return dataAt(0) > 0 || dataAt(1) > 0;
    case TYPE_COST_REWARD:
      return dataAt(2) > 0 || dataAt(3) > 0;
    case TYPE_POINT_REWARD:
      return dataAt(5) > 0;
    default:
      return !listOf(kind).empty();
  }
}

void AwardPopUp::show() {
  platform::DisplayObjectContainer* main = parent();
  setVisible(true);
  // Starts just past the right edge, where the first slide begins. The height is centred and
  // rounded down: a popup 501 high gives 69.5, so y is 69.
  setPosition(SCREEN_WIDTH, std::floor((SCREEN_HEIGHT - height()) / 2));
  if (main) main->addChild(this);
  // A second show() on the same popup must not raise the count again, or dispose() would leave it
  // above zero and the main clip without taps.
  if (!counted_) {
    counted_ = true;
    ++showingCount();
  }
  pointerInput();
  if (!listening_) {
    listening_ = true;
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { step(); }, false, 0, this);
    // Listening on the stage keeps taps coming while pointerInput() has switched off the children
    // of the main clip, this popup among them.
    if (auto* st = stage())
      st->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { tapped(); }, false, 0, this);
  }
  toNext();
}

void AwardPopUp::pointerInput() {
  platform::DisplayObjectContainer* main = mainClip();
  // Depends on the shared count, so it has to run after the count changes. With two slideshows up,
  // ending one leaves 1 and the clip stays closed; ending the other opens it.
  if (main) main->setMouseChildren(showingCount() == 0);
}

void AwardPopUp::toNext() {
  // A list kind with entries left moves on to its next entry.
  if (isListKind(type) && rewardIdx + 1 < static_cast<int>(listOf(type).size())) {
    ++rewardIdx;
    updateByType();
    return;
  }
  // Starts from type + 1, so the first call, with type at -1, looks at kind 0. Kinds with nothing
  // to show are skipped, and if none is left, as with no rewards at all, the run ends at once.
  for (int kind = type + 1; kind <= TYPE_POINT_REACH; ++kind) {
    if (!present(kind)) continue;
    type = kind;
    rewardIdx = 0;
    updateByType();
    return;
  }
  hide();
}

void AwardPopUp::setTitle(const std::string& name, const std::string& key, const std::string& mazeKey) {
  // updateByType() has just hidden the whole clip, so the title has to be switched on again here.
  platform::TextField* t = field(name);
  t->setVisible(true);
  util::ExtraTools::setTextField(t, LanConfig::get(isMazeFinishedReward ? mazeKey : key), LanConfig::FONT_MB);
}

void AwardPopUp::placeRow(const std::string& icon, const std::string& counter, double y) {
  platform::DisplayObject* i = part(icon);
  platform::TextField* c = field(counter);
  i->setY(y);
  i->setVisible(true);
  c->setY(y + (i->height() - c->height()) / 2);
  c->setVisible(true);
}

int AwardPopUp::visibleStars() const {
  int n = 0;
  for (auto* s : stars_)
    if (s && s->visible()) ++n;
  return n;
}

void AwardPopUp::updateByType() {
  // Each page starts from a blank clip and shows only its own parts. The picture, stars and chip
  // mark are children too, so nothing of the previous page carries over.
  for (int i = 0; i < mc_->numChildren(); ++i) mc_->getChildAt(i)->setVisible(false);
  switch (type) {
    case TYPE_DATA_REWARD:
    case TYPE_COST_REWARD:
    case TYPE_POINT_REWARD:
    case TYPE_ITEM_REWARD:
      setTitle("txt_congratulation2", "congratulations5",
               type == TYPE_POINT_REWARD || type == TYPE_ITEM_REWARD ? "congratulations5" : "congratulations6");
      break;
    case TYPE_CARD_REWARD:
      setTitle("txt_congratulation1", "congratulations1", "congratulations2");
      break;
    case TYPE_CARD_CHIP_REWARD:
      setTitle("txt_congratulation1", "congratulations7", "congratulations7");
      break;
    case TYPE_RUNE_REWARD:
      setTitle("txt_congratulation1", "congratulations3", "congratulations4");
      break;
    case TYPE_CHIP_REWARD:
      setTitle("txt_congratulation1", "congratulations5", "congratulations6");
      break;
    default:
      setTitle("txt_congratulation", "gveCongratulation", "gveCongratulation");
      break;
  }
  if (type >= TYPE_CARD_REWARD && type <= TYPE_CHIP_REWARD) {
    part("mc_headIcon")->setVisible(true);
    itemIcon_->setVisible(true);
    // Picture and name are emptied first, because the update methods return early for an unknown
    // card or a zero chip count. The page then shows an empty frame, not the entry before it.
    itemIcon_->setBitmapData(nullptr);
    field("txt_itemName")->setText("");
    field("txt_itemName")->setVisible(true);
  }
  const double titleBottom = field("txt_congratulation2")->y() + field("txt_congratulation2")->height();
  // The point icon marks the row for a single amount. It is only ever placed at its own y, so this
  // value stays the same from page to page.
  const double centreRow = part("mc_point")->y();
  auto rows = [&](const char* icon1, const char* counter1, bool has1, const char* icon2, const char* counter2,
                  bool has2, double rise) {
    if (has1 && has2) {
      placeRow(icon1, counter1, titleBottom);
      // The second row tucks in under the first by a share of its own height. With the title
      // ending at 100, icons 80 and 40 high and a rise of 0.25, it lands at 100 + 80 - 10 = 170.
      placeRow(icon2, counter2, titleBottom + part(icon1)->height() - part(icon2)->height() * rise);
    } else if (has1) {
      placeRow(icon1, counter1, centreRow);
    } else if (has2) {
      placeRow(icon2, counter2, centreRow);
    }
  };
  switch (type) {
    case TYPE_DATA_REWARD:
      rows("mc_money", "txt_money", dataAt(0) > 0, "mc_exp", "txt_exp", dataAt(1) > 0, 0.25);
      break;
    case TYPE_COST_REWARD:
      rows("mc_ticket", "txt_ticket", dataAt(2) > 0, "mc_cash", "txt_cash", dataAt(3) > 0, 0.2);
      break;
    case TYPE_POINT_REWARD:
      placeRow("mc_point", "txt_point", centreRow);
      break;
    case TYPE_CARD_REWARD:
      updateCard();
      break;
    case TYPE_CARD_CHIP_REWARD:
      updateCardChip();
      break;
    case TYPE_RUNE_REWARD:
      updateRune();
      break;
    case TYPE_CHIP_REWARD:
      updateChip();
      break;
    case TYPE_ITEM_REWARD: {
      const Json& item = listOf(type)[static_cast<size_t>(rewardIdx)];
      // The item page borrows the point counter. That works because kinds run in ascending order,
      // so the point page is already over when its text is overwritten.
      platform::TextField* counter = field("txt_point");
      const std::string text = "X " + std::to_string(platform::toInt(platform::member(item, "num")));
      counter->setText(text);
      util::FontUtil::setEmbeddedFons(counter, text, LanConfig::FONT_NUM, true);
      counter->setVisible(true);
      const int64_t kind = platform::toInt(platform::member(item, "type"));
      // Only item types 0 and 1 have a picture here; another type shows its amount alone.
      auto picture = kind == 0 || kind == 1 ? res::CardPictures::make("bmd_Award_Item_" + std::to_string(kind)) : nullptr;
      itemIcon_->setBitmapData(picture);
      if (picture) {
        // The picture ends 10 to the left of the counter: with the counter at x 300 and a picture
        // 60 wide, it goes to x 230.
        itemIcon_->setPosition(counter->x() - 10 - picture->width(),
                               counter->y() + (counter->height() - picture->height()) / 2);
        itemIcon_->setVisible(true);
      }
      break;
    }
    default: {
      platform::TextField* t = field("txt_pointFinished");
      t->setText(LanConfig::get("pointFinished") + platform::toText(listOf(type)[static_cast<size_t>(rewardIdx)]));
      t->setVisible(true);
      break;
    }
  }
}

void AwardPopUp::centreIcon() {
  platform::DisplayObject* head = part("mc_headIcon");
  const auto& bmd = itemIcon_->bitmapData();
  // No picture was found, so there is no size to centre; the icon stays empty inside the frame.
  if (!bmd) return;
  itemIcon_->setPosition(head->x() + std::floor((head->width() - bmd->width()) / 2),
                         head->y() + std::floor((head->height() - bmd->height()) / 2));
}

void AwardPopUp::showCardPicture(int cardId, bool chip) {
  auto card = factory::VoFactory::getInstance().getCardVo(cardId);
  if (cardId <= 0 || !card) return;
  itemIcon_->setBitmapData(resource::ImageFactory::getInstance().getCardBitmapData(cardId, card::ItemManager::PHOTO));
  centreIcon();
  if (chip) cardChipIcon_->setVisible(true);
  // Color is the star count: 3 shows stars 0 to 2, and a value of 5 or more shows all five.
  for (int i = 0; i < static_cast<int>(stars_.size()); ++i) stars_[static_cast<size_t>(i)]->setVisible(i < card->Color);
}

void AwardPopUp::updateCard() {
  const int id = platform::toInt32(listOf(type)[static_cast<size_t>(rewardIdx)]);
  auto card = factory::VoFactory::getInstance().getCardVo(id);
  showCardPicture(id, false);
  if (id <= 0 || !card) return;
  std::string name = card->CardName;
  if (card->Race == 99) name += LanConfig::get("exchangeCardInfo");
  card::parts::setFitted(field("txt_itemName"), name);
}

void AwardPopUp::updateCardChip() {
  const Json& entry = listOf(type)[static_cast<size_t>(rewardIdx)];
  // ChipId is looked up as a card id, so the chip page carries the picture, stars and name of that
  // card, with the mark on top.
  const int id = platform::toInt32(platform::member(entry, "ChipId"));
  auto card = factory::VoFactory::getInstance().getCardVo(id);
  showCardPicture(id, true);
  if (id <= 0 || !card) return;
  card::parts::setFitted(field("txt_itemName"),
                         card->CardName + " X " + platform::toText(platform::member(entry, "Num")));
}

void AwardPopUp::updateRune() {
  const int id = platform::toInt32(listOf(type)[static_cast<size_t>(rewardIdx)]);
  // The picture is set even if the rune is not in the factory; only the name below depends on the
  // record.
  itemIcon_->setBitmapData(resource::ImageFactory::getInstance().getRuneBitmapData(id, card::ItemManager::PHOTO));
  centreIcon();
  auto rune = factory::VoFactory::getRuneVo(id);
  if (rune) card::parts::setFitted(field("txt_itemName"), rune->RuneName);
}

void AwardPopUp::updateChip() {
  const Json& entry = listOf(type)[static_cast<size_t>(rewardIdx)];
  // The entry is itself the number of chips. At zero the page still comes up, with its title and
  // an empty frame.
  if (platform::toInt(entry) == 0) return;
  itemIcon_->setBitmapData(chipIcon_);
  centreIcon();
  card::parts::setFitted(field("txt_itemName"), LanConfig::get("magicChip") + platform::toText(entry));
}

void AwardPopUp::step() {
  if (disposed_ || !visible()) return;
  // Measured afresh on each frame, since pages differ in width. At a width of 500 the resting
  // place is 230.
  const int c = static_cast<int>(std::floor((SCREEN_WIDTH - width()) / 2));
  auto slow = [this] {
    // The speed drops by 5 a frame and then stays at 1, so a slide slows down but always arrives.
    // From 960 with the rest at 230, x runs 810, 665, 525, 390, 260, 135, and the next frame snaps
    // it back to 230.
    acc -= 5;
    if (acc < 0) acc = 1;
  };
  if (animationState == 0) {
    if (x() > c) {
      setX(x() - acc);
      slow();
    } else {
      setX(c);
      animationState = 1;
    }
  } else if (animationState == 1) {
    // Restores full speed while the page rests, ready for the slide out.
    acc = INIT_ACC;
  } else {
    if (x() > -width()) {
      setX(x() - acc);
      slow();
    } else {
      // The same popup is reused for the next page, so it jumps back past the right edge before
      // toNext() fills it.
      setX(SCREEN_WIDTH);
      animationState = 0;
      toNext();
      acc = INIT_ACC;
    }
  }
}

void AwardPopUp::tapped() {
  if (disposed_) return;
  if (hookStore().storyShowing && hookStore().storyShowing()) return;
  // A tap counts only while the page rests, so tapping during a slide neither skips a page nor
  // cuts the movement short.
  if (animationState == 1) animationState = 2;
}

void AwardPopUp::hide() {
  if (disposed_) return;
  setVisible(false);
  // The callback is moved out before it runs, so it is called at most once, even if it leads back
  // into hide().
  std::function<void()> callback = std::move(func);
  func = nullptr;
  if (callback) callback();
  // A copy, so the loop at the end does not depend on what the callback, the close event or
  // dispose() do to the popup.
  const Json cards = cardRewards_;
  platform::Event close(REWARD_POPUP_CLOSE, true);
  dispatchEvent(close);
  dispose();
  for (const Json& entry : cards) {
    auto it = factory::VoFactory::getInstance().cardVoDictionary.find(platform::toText(entry));
    // Looked up by the text of the entry; unknown cards and those with a Color of 3 or less are
    // passed over. A card listed twice is offered twice.
    if (it == factory::VoFactory::getInstance().cardVoDictionary.end() || it->second->Color < 4) continue;
    if (hookStore().cardSend) hookStore().cardSend(it->second->CardId);
  }
}

void AwardPopUp::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Needs the stage and the clip, so it comes before the removal below.
  stopListeningAndReturnStars();
  if (itemIcon_) itemIcon_->setBitmapData(nullptr);
  if (counted_) {
    counted_ = false;
    --showingCount();
  }
  // Runs after the count has dropped, so the last slideshow to go gives the main clip its taps
  // back.
  pointerInput();
  // Removal is put off because step() can lead here through toNext() and hide(), and both still
  // have work to do when this returns: step() writes acc, hide() offers the cards.
  removeFromParentLater();
}

}  // namespace card::award
