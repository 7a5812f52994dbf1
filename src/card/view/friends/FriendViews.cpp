/*
 * Holds the friend screens: three list screens built on FriendScreen, and a detail and an
 * invitation panel that stand alone. Records come in through the set methods, and taps go out as
 * callMethod actions or controller calls. In a list screen makeList must run before showRows,
 * which has the list get its rows from the controller and hand them back to it. A tap goes first
 * to the row's own buttons and, if none takes it, to rowTapped. selected_ holds the chosen record,
 * not its row, and showRows and setNull clear it.
 */
#include "card/view/friends/FriendViews.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/friends/FriendController.h"
#include "card/controller/user/PassportController.h"
#include "card/factory/VoFactory.h"
#include "card/model/friends/FriendModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/friends/FriendClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/friends/FriendItem.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::friends {

using config::LanConfig;
using res::FriendClips;
using resource::BitmapResource;

namespace {

constexpr int kRowsAtOnce = 25;
// The list screens subtract this from the list's y, so 90 becomes 70, and showRows passes it on to
// the list.
constexpr int kFirstRowGap = 20;

FriendController& controller() { return FriendController::getInstance(); }

platform::TextField* field(platform::DisplayObjectContainer* clip, const char* name) {
  return dynamic_cast<platform::TextField*>(clip ? clip->getChildByName(name) : nullptr);
}

platform::Bitmap* addBadge(platform::DisplayObjectContainer& parent, double x, double y) {
  auto* badge = parent.addNew<platform::Bitmap>(BitmapResource::getNewIcon());
  badge->setName("img_newBadge");
  badge->setPosition(x, y);
  // Stays hidden until a profile reports waiting requests.
  badge->setVisible(false);
  return badge;
}

}  // namespace

// --- the shared screen ---

FriendScreen::FriendScreen(const std::string& name) {
  setName(name);
  addChild(res::IllustratedClips::background());
  // No action is given here; the list screens attach their own listeners to this button.
  addButton("btn_returnBtn", "RETURN", 800, 580, nullptr);
}

FriendScreen::~FriendScreen() = default;

platform::Sprite* FriendScreen::addButton(const std::string& name, const std::string& label, double x, double y,
                                          std::function<void()> tapped) {
  platform::Sprite* b = addChild(FriendClips::button(name, label));
  b->setPosition(x, y);
  // The lambda holds its own copy of the function, which outlives this call; an empty function
  // adds no listener.
  if (tapped) b->addEventListener(platform::MouseEvent::CLICK, [tapped](platform::Event&) { tapped(); }, false, 0, this);
  return b;
}

platform::Sprite* FriendScreen::button(const std::string& name) const {
  return dynamic_cast<platform::Sprite*>(getChildByName(name));
}

void FriendScreen::makeList(double x, double y, double width, double height) {
  auto list = std::make_unique<util::VerticalAchSlide>(width, height);
  list->setName("friendList");
  list->setPosition(x, y);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* slide = dynamic_cast<util::SlideEvent*>(&e);
        if (!slide) return;
        // Climbs from the clicked object to the row around it; a tap that meets no row before the
        // list does nothing.
        for (platform::DisplayObject* o = slide->clickTarget; o && o != list_; o = o->parent()) {
          if (auto* row = dynamic_cast<FriendItem*>(o)) {
            // A button that is shown takes the tap even when disabled, so rowTapped does not run
            // for it.
            if (!row->tapButton(slide->clickTarget)) rowTapped(*row);
            return;
          }
        }
      },
      false, 0, this);
}

void FriendScreen::showRows(const FriendList& records, std::function<void(FriendItem&)> decorate) {
  // The choice belonged to the old rows, so it goes with them.
  selected_.reset();
  list_->dispose();
  // Each datum holds a shared_ptr to FriendVo, the exact type any_cast below asks for; another
  // type would throw.
  std::vector<util::SlideDatum> data(records.begin(), records.end());
  list_->setItems(
      std::move(data),
      [decorate](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        std::unique_ptr<FriendItem> row = controller().getFriendItem(std::any_cast<std::shared_ptr<FriendVo>>(d));
        // decorate runs last, so its settings win over those the row came with.
        if (decorate) decorate(*row);
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> item) {
        auto* row = dynamic_cast<FriendItem*>(item.get());
        if (!row) return;
        // Ownership moves from the display object pointer to a FriendItem pointer. The release
        // comes after the cast, so an object of another class is still destroyed by its
        // unique_ptr.
        item.release();
        controller().collectItem(std::unique_ptr<FriendItem>(row));
      },
      kRowsAtOnce, 0, kFirstRowGap);
}

// Covers the rows the list holds in currentItems; before makeList the result is empty.
std::vector<FriendItem*> FriendScreen::rows() const {
  std::vector<FriendItem*> out;
  if (!list_) return out;
  for (platform::DisplayObject* o : list_->currentItems)
    if (auto* row = dynamic_cast<FriendItem*>(o)) out.push_back(row);
  return out;
}

void FriendScreen::select(FriendItem& row) {
  // The current rows go dark first, which leaves a single blue row.
  for (FriendItem* r : rows()) r->setSelected(false);
  row.setSelected(true);
  selected_ = row.data;
}

void FriendScreen::update() {
  if (list_) list_->update();
}

void FriendScreen::setNull() {
  if (list_) list_->dispose();
  selected_.reset();
}

// --- the friend list ---

FriendMainView::FriendMainView() : FriendScreen("FriendMainView") {
  auto count = FriendClips::friendNum();
  count->setPosition(80, 40);
  friendNum_ = addChild(std::move(count));
  addButton("btn_find", "FIND", 80, 580, [this] { callMethod("getAddList"); });
  platform::Sprite* invite = addButton("btn_invite", "INVITE", 240, 580, [this] { callMethod("showInvite"); });
  invite->setVisible(config::UrlConfig::isShowInvite);
  // The energy button lies exactly over the invitation button.
  energy_ = addButton("Btn_friendEnergyButton", "ENERGY", 240, 580, [this] {
    // Set before the request, because setFriendList decorates the arriving rows by this flag.
    isInviteStatus = false;
    callMethod("getFriendList");
  });
  addButton("btn_notification", "REQUESTS", 400, 580, [this] { callMethod("getApplyNotify"); });
  button("btn_returnBtn")->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        // Return works in two steps: from the energy rows it first goes back to the invitation
        // rows, and from there it closes the screen.
        if (!isInviteStatus) {
          isInviteStatus = true;
          callMethod("getFriendList");
          return;
        }
        callMethod("closeMainView");
        callMethod("setNull");
      },
      false, 0, this);
  badge_ = addBadge(*this, 530, 570);
  makeList(80, 90 - kFirstRowGap, FriendClips::kRowWidth, 538 - 60);
}

// The search and request screens can take the count clip as their child, so init adds it back
// here.
void FriendMainView::init() {
  if (platform::Sprite* count = friendNum_.get()) addChild(count);
}

void FriendMainView::setFriendList(const FriendList& records) {
  shownCount = records.size();
  showRows(records, [this](FriendItem& row) {
    // Rows start blue here, overriding the dark skin that setData gives.
    row.setSelected(true);
    row.setInviteFightBtnVisible(isInviteStatus);
    energy_->setVisible(isInviteStatus);
    // Repeats the test of setData, so a row takes the cap as it stands when it is decorated.
    row.sendable(row.data && row.data->FEnergySend == 1 && !FriendModel::getInstance().capHolds() ? 1 : 0);
  });
  writeCount();
}

// The limit comes with the profile and the count with the list, in either order, so both write the
// text.
void FriendMainView::userInfo(const user::UserInfoVo& profile) {
  friendNumMax = profile.FriendNumMax;
  writeCount();
  badge_->setVisible(profile.FriendApplyNum > 0);
}

void FriendMainView::writeCount() {
  // friendNum_ may no longer have a clip, and then nothing is written.
  if (platform::Sprite* count = friendNum_.get())
    util::ExtraTools::setTextField(field(count, "txt_friendNum"), FriendController::countText(shownCount, friendNumMax),
                                   LanConfig::FONT_MB);
}

// Reaches the rows that exist now; a row built later follows the test in setFriendList.
void FriendMainView::disableAllSend() {
  for (FriendItem* row : rows()) row->sendable(0);
}

// A tap opens the detail of the friend instead of selecting the row.
void FriendMainView::rowTapped(FriendItem& row) {
  if (row.data) callMethod("friendDetail", row.data);
}

// --- search and suggestions ---

FriendSearchView::FriendSearchView() : FriendScreen("FriendSearchView") {
  auto input = FriendClips::text("input_search", 80, 110, 500, 44, 24, 0x202020);
  input->setMouseEnabled(true);
  input->setType(platform::TextFieldType::Input);
  input->setBackground(true);
  input->setBackgroundColor(0xF0EAD8);
  input_ = addChild(std::move(input));
  addButton("btn_search", "SEARCH", 600, 108, [this] {
    const std::string text = input_->text();
    // An empty text sends nothing and leaves the present results in place.
    if (text.empty()) return;
    // Empties the list before the request, so old results do not stand while the answer is
    // awaited, and drops the selection with them.
    showRows({}, nullptr);
    callMethod("searchFriend", text);
  });
  addButton("btn_refresh", "REFRESH", 760, 108, [this] {
    showRows({}, nullptr);
    callMethod("getAddList");
  });
  addButton("btn_friendApply", "ADD", 80, 580, [this] {
    // Adding needs a chosen record; without one a tip is shown and no request goes out.
    if (!selected_) {
      controller().showTip(_("请选择要添加的好友"));
      return;
    }
    callMethod("addFriend", selected_->Uid);
  });
  button("btn_returnBtn")->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("callMainView"); }, false, 0, this);
  badge_ = addBadge(*this, 900, 10);
  makeList(72, 180 - kFirstRowGap, 815, 440 - 60);
}

// Takes over the count clip from the screen that held it; a null clip is skipped.
void FriendSearchView::init(platform::Sprite* countClip) {
  if (countClip) addChild(countClip);
}

void FriendSearchView::setFriends(const FriendList& records) {
  // With the row's buttons hidden, a tap on a row reaches rowTapped.
  showRows(records, [](FriendItem& row) { row.allBtnsUnvisible(); });
}

void FriendSearchView::setUserInfo(const user::UserInfoVo& profile) { badge_->setVisible(profile.FriendApplyNum > 0); }

// --- incoming requests ---

FriendApplyView::FriendApplyView() : FriendScreen("FriendApplyView") {
  addButton("btn_agree", "AGREE", 80, 580, [this] {
    // Without a selection the button does nothing, and no tip is shown.
    if (selected_) callMethod("agreeApply", selected_->Uid);
  });
  addButton("btn_delete", "REFUSE", 240, 580, [this] {
    if (selected_) callMethod("deleteApply", selected_->Uid);
  });
  button("btn_returnBtn")->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("callMainView"); }, false, 0, this);
  makeList(80, 90 - kFirstRowGap, FriendClips::kRowWidth, 538 - 60);
}

void FriendApplyView::init(platform::Sprite* countClip) {
  if (countClip) addChild(countClip);
}

void FriendApplyView::setApplyList(const FriendList& records) {
  showRows(records, [](FriendItem& row) { row.allBtnsUnvisible(); });
}

// --- a friend's detail ---

FriendDetailView::FriendDetailView() {
  setName("FriendDetailView");
  // A sheet under the panel keeps taps from the list beneath.
  auto sheet = std::make_unique<platform::Sprite>();
  sheet->graphics().beginFill(0x000000, 0.5);
  sheet->graphics().drawRect(0, 0, 960, 640);
  sheet->graphics().endFill();
  addChild(std::move(sheet));
  panel_ = addChild(FriendClips::panel("mc_friendDetailUI", 700, 500));
  panel_->setPosition(130, 70);
  auto avatar = std::make_unique<platform::Sprite>();
  avatar->setName("mc_avatarContainer");
  avatar->setPosition(30, 30);
  portrait_ = avatar->addNew<platform::Bitmap>();
  portrait_->setPosition(5, 5);
  panel_->addChild(std::move(avatar));
  // Name and position of each text; the loop gives them one common size.
  const struct {
    const char* name;
    double x, y;
  } texts[] = {{"txt_friendName", 200, 30},  {"txt_level", 200, 75},      {"txt_rank", 200, 115},
               {"txt_winRate", 420, 115},    {"txt_LastLogin", 30, 200},  {"txt_LegionName", 30, 245},
               {"txt_friendGold", 30, 290},  {"txt_Friends", 30, 335}};
  for (const auto& t : texts) panel_->addChild(FriendClips::text(t.name, t.x, t.y, 460, 36, 24));
  // Adds a button in the bottom row, at y 420, with its own copy of the handler.
  auto add = [this](const char* name, const char* label, double x, std::function<void()> tapped) {
    platform::Sprite* b = panel_->addChild(FriendClips::button(name, label));
    b->setPosition(x, 420);
    b->addEventListener(platform::MouseEvent::CLICK, [tapped](platform::Event&) { tapped(); }, false, 0, this);
  };
  add("btn_private", "CHAT", 30, [this] {
    // record_ is read at the tap, so this listener, added once, serves each friend shown later;
    // after setNull it does nothing.
    if (record_) callMethod("friendPrivateChat", record_->Uid, record_->NickName);
  });
  add("btn_interchange", "FIGHT", 190, [this] {
    if (record_) callMethod("freeFight", record_->Uid);
  });
  add("btn_detele", "DELETE", 350, [this] {
    if (record_) callMethod("deleteFriend", record_->Uid);
  });
  add("btn_returnBtn", "RETURN", 530, [this] { callMethod("closeFriendDetail"); });
}

void FriendDetailView::text(const char* name, const std::string& value) {
  platform::TextField* f = field(panel_, name);
  if (!f) return;
  f->setText(value);
  util::FontUtil::setEmbeddedFons(f, value, LanConfig::FONT_MB);
}

void FriendDetailView::setFriendData(std::shared_ptr<FriendVo> record) {
  record_ = std::move(record);
  updateVo();
  // The fight button depends on the player's own level, not the friend's: hidden at 10, shown from
  // 11.
  panel_->getChildByName("btn_interchange")->setVisible(user::UserInfo::getInstance().userInfoVo.Level >= 11);
}

// Writes the held record to the panel again, so it can be called after the record has changed.
// Without a record the old texts stay.
void FriendDetailView::updateVo() {
  if (!record_) return;
  const FriendVo& f = *record_;
  portrait_->setBitmapData(
      resource::ImageFactory::getInstance().getCardBitmapData(f.portraitCardId(), resource::ImageFactory::PHOTO));
  portrait_->setWidth(140);
  portrait_->setHeight(140);
  text("txt_friendName", f.NickName);
  text("txt_level", "Level  " + std::to_string(f.Level));
  text("txt_rank", f.Rank == 0 ? "--" : std::to_string(f.Rank));
  text("txt_winRate", std::to_string(f.winRate()) + "%");
  text("txt_LastLogin", LanConfig::replace(_("friendLastLogin$0"), f.LastLogin));
  text("txt_LegionName",
       f.LegionName.empty() ? _("noneLegion") : LanConfig::replace(_("friendLegionName$0"), f.LegionName));
  text("txt_friendGold", LanConfig::replace(_("friendGold$0"), f.Coins));
  // With 12 friends of at most 50 the inserted text is 12/50.
  text("txt_Friends",
       LanConfig::replace(_("friendsFriend$0"), std::to_string(f.FriendNum) + "/" + std::to_string(f.FriendNumMax)));
}

// The buttons that need a friend then do nothing, while return still works.
void FriendDetailView::setNull() { record_.reset(); }

// --- the invitation ---

FriendInviteView::FriendInviteView() {
  setName("FriendInviteView");
  addChild(res::IllustratedClips::background());
  panel_ = addChild(FriendClips::panel("mc_friendInviteView", 760, 500));
  panel_->setPosition(100, 40);
  panel_->addChild(FriendClips::text("txt_ruleTitle", 30, 30, 600, 36, 26))->setText(_("活动规则:"));
  auto rule = FriendClips::text("txt_ruleContent", 30, 80, 450, 180, 20);
  rule->setMultiline(true);
  rule->setWordWrap(true);
  std::string cardName;
  // The card can be null; the rule text then has an empty card name and no card picture is added.
  auto card = factory::VoFactory::getInstance().getCardVo(int64_t{kInviteCardId});
  if (card) cardName = card->CardName;
  util::ExtraTools::setTextField(
      panel_->addChild(std::move(rule)),
      LanConfig::replace(_("好友邀请说明[$0]"), cardName, user::PassportController::ServierName));
  // The card an invitation earns, in the middle size; the screen is made
  // once and keeps it.
  if (card) {
    std::unique_ptr<card::ItemBase> widget = card::ItemManager::getInstance().getItem(card, card::ItemManager::MIDDLE);
    if (widget) {
      widget->setPosition(505, 30);
      inviteCard_ = panel_->addChild(std::move(widget));
    }
  }
  panel_->addChild(FriendClips::text("txt_inviteCode", 30, 280, 450, 36, 26));
  panel_->addChild(FriendClips::text("txt_invitedNum", 30, 330, 450, 36, 26));
  auto add = [this](const char* name, const char* label, double x, double y, const char* action) {
    platform::Sprite* b = panel_->addChild(FriendClips::button(name, label));
    b->setPosition(x, y);
    std::string a = action;
    b->addEventListener(platform::MouseEvent::CLICK, [this, a](platform::Event&) { callMethod(a, std::string()); },
                        false, 0, this);
  };
  add("btn_weibo", "SHARE", 30, 420, "weibo");
  add("btn_returnBtn", "RETURN", 590, 420, "closeInvite");
}

void FriendInviteView::setUserInfo(const user::UserInfoVo& profile) {
  // The constructor adds both fields, so they are used without a null test.
  field(panel_, "txt_inviteCode")->setText(_("邀请码:") + profile.InviteCode);
  field(panel_, "txt_invitedNum")->setText(_("已邀请数量:") + std::to_string(profile.InviteNum));
}

}  // namespace card::friends
