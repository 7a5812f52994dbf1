/*
 * Builds the tab buttons, the five panels of the legion screen and the rows inside them, and turns
 * taps into requests to LegionModel. A panel shows and hides itself through LegionView::showPanel
 * and hidePanel, and several of them read parent() to learn whether they are on the screen.
 * Records travel from the model through setItems into a sliding list, whose callback makes a row
 * that keeps its own copy. Tapping a row stores the row and its record in statics shared by all
 * rows of that kind, and the panel's buttons act on that stored record. The duty number from the
 * model decides which buttons the player sees.
 */
#include "card/view/legion/LegionPanels.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/legion/LegionController.h"
#include "card/model/legion/LegionModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/legion/LegionClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/legion/LegionEmblem.h"
#include "card/view/legion/LegionPages.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::legion {

using config::LanConfig;
using Parts = pvp::PvpViewParts;

namespace {

LegionModel& model() { return LegionModel::getInstance(); }
LegionController& screens() { return LegionController::getInstance(); }
const user::UserInfoVo& me() { return user::UserInfo::getInstance().userInfoVo; }
void tip(const std::string& text) { dialog::DialogController::getInstance().showTip(text); }
void tipKey(const std::string& key) { tip(LanConfig::get(key)); }

platform::TextField* field(const platform::DisplayObjectContainer* in, const std::string& name) {
  return Parts::textField(in, name);
}
void put(const platform::DisplayObjectContainer* in, const std::string& name, const MaybeText& text) {
  LegionController::setText(field(in, name), text);
}
void showChild(const platform::DisplayObjectContainer* in, const std::string& name, bool on) {
  Parts::show(in, name, on);
}

// A portrait of the card, centred on the frame and beneath it.
void portrait(platform::DisplayObjectContainer* ui, const std::string& frameName, int card) {
  // Without the named frame nothing is drawn, and a picture already there stays as it is.
  platform::DisplayObject* frame = ui ? ui->getChildByName(frameName) : nullptr;
  if (!frame) return;
  // The former picture goes first, so repeated calls do not stack portraits. It also has to be
  // gone before the frame's index is read below, since removing a child can shift that index.
  if (auto* old = ui->getChildByName("img_portrait")) ui->removeChild(old);
  auto picture = Parts::portrait(platform::Json{{"Avatar", card}, {"Sex", 0}});
  // Half the difference in size, rounded down, is added to the frame's corner: a frame at x 10 and
  // 80 wide with a picture 61 wide gives 10 + 9 = 19. A picture wider than its frame gets a
  // negative offset and still sits centred.
  picture->setPosition(frame->x() + std::floor((frame->width() - picture->width()) / 2),
                       frame->y() + std::floor((frame->height() - picture->height()) / 2));
  // Taking the frame's own index pushes the frame one step up: with the frame at 3 the picture
  // lands on 3 and the frame moves to 4, so the border covers the edges of the picture.
  ui->addChildAt(std::move(picture), ui->getChildIndex(frame));
}

// Frame 1 is the plain background of a row and frame 2 the chosen one. A clip without a bgMc child
// is left alone.
void frameOf(platform::DisplayObjectContainer* ui, int f) {
  if (auto* bg = Parts::find<platform::MovieClip>(ui, "bgMc")) bg->gotoAndStop(f);
}

// Serves the rows whose setData takes the record by reference. LegionItemView takes a pointer
// instead, so the legion list builds its rows in a lambda of its own.
template <class Row, class Vo>
std::unique_ptr<platform::DisplayObject> makeRow(const Vo& vo) {
  auto row = std::make_unique<Row>();
  row->setData(vo);
  return row;
}

util::VerticalAchSlide* addList(platform::DisplayObjectContainer& view, const std::string& name, double w, double h,
                                double x, double y) {
  return Parts::addList(view, name, w, h, x, y);
}

// A list may scroll when it exists, is on the stage and no dialog has switched
// LegionView::updatable off. The panels' update methods ask this before they move their list.
bool listOnScreen(const util::VerticalAchSlide* list) { return list && list->stage() && LegionView::updatable; }

}  // namespace

// --- tab button ---

LegionButtonView::LegionButtonView(const std::string& label, Callback callback) : callback_(std::move(callback)) {
  setName("LegionButtonView");
  clip_ = addChild(LegionClips::tabButton(""));
  LegionController::setText(Parts::textField(clip_, "txt_label"), label);
  setButtonMode(true);
  // Clicks on the label or the background then count as clicks on the button itself.
  setMouseChildren(false);
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { clickHandler(); }, false, 0, this);
}

// The frame of the clip is the only record of the selected state, so whatever moves the clip to
// another frame also changes the answer here.
bool LegionButtonView::selected() const { return clip_->currentFrame() == 2; }

// A click on a plain tab runs the callback, stops further clicks and selects the tab. It takes
// clicks again once setSelected(false) is called on it, which is how a change to another tab has
// to release it.
void LegionButtonView::clickHandler() {
  if (!listening_) return;
  // Read before the callback, because the callback receives this button and may change its frame.
  // If it has already selected the tab, setSelected(true) below finds frame 2 and does nothing, so
  // the label is not lowered twice.
  const bool wasPlain = clip_->currentFrame() == 1;
  if (callback_) callback_(*this);
  listening_ = false;
  setButtonMode(false);
  setSelected(wasPlain);
}

// The label moves by 4 pixels only together with a change of frame: down on selecting, up on
// releasing. Repeated calls with the same value therefore do not let it drift.
void LegionButtonView::setSelected(bool on) {
  platform::TextField* label = Parts::textField(clip_, "txt_label");
  if (on && clip_->currentFrame() != 2) {
    clip_->gotoAndStop(2);
    if (label) label->setY(label->y() + 4);
  } else if (!on && clip_->currentFrame() != 1) {
    clip_->gotoAndStop(1);
    if (label) label->setY(label->y() - 4);
    listening_ = true;
    setButtonMode(true);
  } else if (!on) {
    // The tab is plain already, but it may still be deaf from a click, so it is made clickable
    // again without touching the label.
    listening_ = true;
    setButtonMode(true);
  }
}

// The cast hands over a plain pointer, where the other addChild calls here pass a unique_ptr. A
// null parent is ignored.
void LegionButtonView::setContainer(platform::DisplayObjectContainer* parent) {
  if (parent) parent->addChild(static_cast<platform::DisplayObject*>(this));
}

// --- list rows ---

LegionItemView::LegionItemView() {
  setName("LegionItemView");
  ui_ = addChild(LegionClips::legionItem());
  auto emblem = std::make_unique<LegionEmblem>();
  emblem->setPosition(6, 2);
  emblem_ = addChild(std::move(emblem));
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { setSelected(true); }, false, 0, this);
}

LegionItemView::~LegionItemView() = default;

// Fills the row from a copy of the record, so the caller's record may go away afterwards. Null
// leaves the row unchanged.
void LegionItemView::setData(const LegionInfoVo* record) {
  if (!record) return;
  vo = *record;
  put(ui_, "txt_name", vo.Name);
  put(ui_, "txt_leader", vo.HeadName);
  put(ui_, "txt_leaderLevel", vo.HeadLevel);
  put(ui_, "txt_member", vo.MemberCount);
  put(ui_, "txt_slogan", vo.Slogan);
  put(ui_, "txt_level", vo.LegionLevel);
  emblem_->setBadge(textOf(vo.Emblem), textOf(vo.EmblemLevel));
  // The last test asks that the stored record has an id at all; without it two records lacking an
  // id would compare equal and the wrong row would be marked.
  const bool chosen = selectedVo && selectedVo->LegionId == vo.LegionId && selectedVo->LegionId;
  frameOf(ui_, chosen ? 2 : 1);
  // The stored selection can outlast the row that was tapped. A row built later for the same
  // legion takes over as selectedItem, so the next tap elsewhere unmarks the row now in view.
  if (chosen) selectedItem = this;
}

// Selecting unmarks the former row, marks this one and stores both the row and a copy of its
// record. Passing false changes the background alone and leaves the stored selection in place,
// which is why the former row can be unmarked without losing anything.
void LegionItemView::setSelected(bool on) {
  if (!on) {
    frameOf(ui_, 1);
    return;
  }
  if (LegionItemView* old = selectedItem.get(); old && old != this) old->setSelected(false);
  frameOf(ui_, 2);
  selectedItem = this;
  selectedVo = vo;
}

// --- list tab ---

LegionListView::LegionListView() {
  setName("LegionListView");
  // The rows leave room for the buttons at the right.
  list_ = addList(*this, "mc_legionList", 730, 440, 50, 130);
  auto pager = LegionClips::pageNavigation();
  pager->setPosition(380, 578);
  pager->setVisible(false);
  pager_ = addChild(std::move(pager));
  const std::pair<const char*, const char*> buttons[] = {
      {"UI_CreateLegionBtn", "CREATE"}, {"btn_friendFindButton", "FIND"}, {"UI_ApplyJoin", "APPLY"}};
  // The buttons stand 60 pixels apart, at 130, 190 and 250. showLegionList relies on the first two
  // positions when it moves the search button.
  double y = 130;
  for (const auto& [name, label] : buttons) {
    auto b = LegionClips::button(name, label, 140, 50);
    b->setPosition(790, y);
    addChild(std::move(b));
    y += 60;
  }
  // Stays hidden until setAppliable(true) is called.
  showChild(this, "UI_ApplyJoin", false);
  // The search box is built once and held here while closed; find and hiddenSearch pass it back
  // and forth between this pointer and the display list.
  searchOff_ = LegionClips::searchBox();
  searchOff_->setPosition(50, 125);
  // The comma runs the handler and then yields true, so a known name counts as handled and other
  // names return false. Names are compared exactly as spelled, "previrousBtn" included, so they
  // must match the names of the clips.
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "previrousBtn") return previous(), true;
    if (name == "nextBtn") return next(), true;
    if (name == "UI_CreateLegionBtn") return create(), true;
    if (name == "UI_ApplyJoin") return apply(), true;
    if (name == "btn_friendFindButton") return find(), true;
    if (name == "btn_search") return search(), true;
    return false;
  });
}

LegionListView::~LegionListView() = default;

void LegionListView::setVisible(bool show) {
  if (show)
    screens().legionView().showPanel(this);
  else
    screens().legionView().hidePanel(this);
}

void LegionListView::showLegionList(const std::vector<LegionInfoVo>& legions) {
  const bool member = model().inLegion;
  showChild(this, "UI_CreateLegionBtn", !member);
  // For a member the create button is hidden, so the search button moves up from 190 to its place
  // at 130.
  if (auto* f = getChildByName("btn_friendFindButton")) f->setY(member ? 130 : 190);
  setItems(legions);
}

// Replaces all rows: the old ones are disposed of, the data cleared, and each record copied into
// the list. An empty vector simply leaves an empty list, which search uses.
void LegionListView::setItems(const std::vector<LegionInfoVo>& legions) {
  list_->dispose();
  list_->datas.clear();
  std::vector<util::SlideDatum> data(legions.begin(), legions.end());
  // Counted here because the vector is moved away in the next statement.
  rows_ = data.size();
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<LegionItemView>();
        const LegionInfoVo vo = std::any_cast<LegionInfoVo>(d);
        // The pointer to the local copy is good enough, since setData copies the record before
        // this callback returns.
        row->setData(&vo);
        return row;
      },
      nullptr, 6, 10);
}

void LegionListView::setPage() {
  LegionModel& m = model();
  // With no legions the pager is hidden, though its text is still written. Page 2 of 7 reads
  // "2/7".
  pager_->setVisible(m.legionsCount > 0);
  LegionController::setText(Parts::textField(pager_, "txt_page"),
                            std::to_string(m.currentPage) + "/" + std::to_string(m.totalPage));
}

void LegionListView::setAppliable(bool on) { showChild(this, "UI_ApplyJoin", on); }

void LegionListView::previous() {
  LegionModel& m = model();
  if (m.currentPage <= 1) return tipKey("FirstPageTip");
  // The chosen legion belongs to the page being left. If it stayed stored, apply would send a
  // request for a legion the player no longer sees.
  LegionItemView::selectedItem.reset();
  LegionItemView::selectedVo.reset();
  --m.currentPage;
  // The flag and the new page number are set before getLegions, so they are in place when the
  // request is made. From page 3 this asks for page 2; on page 1 the tip above ends the call.
  m.pageFlag = true;
  m.getLegions();
}

void LegionListView::next() {
  LegionModel& m = model();
  // With no pages at all totalPage is not above currentPage either, so the same tip covers an
  // empty list.
  if (m.currentPage >= m.totalPage) return tipKey("LastPageTip");
  LegionItemView::selectedItem.reset();
  LegionItemView::selectedVo.reset();
  ++m.currentPage;
  m.pageFlag = true;
  m.getLegions();
}

void LegionListView::create() {
  LegionModel& m = model();
  // Until the settings arrive the level gate reads 0 and the dialog opens;
  // the server still refuses a player below its level.
  const int limit = m.setting ? m.setting->create_level_limit : 0;
  const int price = m.setting ? m.setting->create_legion_cash : 0;
  // The level is tested before membership: a player below the limit gets the tip, while one at or
  // above it who already has a legion gets no reaction.
  if (me().Level < limit)
    return tip(LanConfig::replace(LanConfig::get("CreateLegionLvLimit"), limit, price));
  if (m.inLegion) return;
  // The slogan button of the my-legion tab sets this flag to true, so it has to be cleared before
  // the dialog is opened for a founding.
  screens().createView().modifyMode = false;
  showCreateDialog(true);
}

// The level limit comes first, then the selection. Until the settings arrive the limit is 0, which
// stops no one with a level of 0 or more; without a chosen legion the player is told to pick one.
void LegionListView::apply() {
  LegionModel& m = model();
  const int limit = m.setting ? m.setting->join_legion_level : 0;
  if (me().Level < limit) return tip(LanConfig::replace(LanConfig::get("JoinLegionLvLimit"), limit));
  if (LegionItemView::selectedVo) return m.applyJoinLegion(textOf(LegionItemView::selectedVo->LegionId));
  tipKey("JoinLegionTip");
}

// The guard matters for more than looks: a second run would move from an empty searchOff_ and push
// the list down another 120 pixels.
void LegionListView::find() {
  if (searchOpen_) return;
  searchOpen_ = true;
  // Ownership passes to the display list, and searchBox_ remains as a plain pointer until
  // hiddenSearch takes the box out again.
  searchBox_ = addChild(std::move(searchOff_));
  // Emptied as an input: setText of the controller would also stop it
  // taking taps, and a player could never type a key word.
  if (platform::TextField* input = Parts::textField(searchBox_, "input_search")) input->setText("");
  // The list gets shorter and moves down to make room for the box. hiddenSearch puts 440 back and
  // subtracts the same 120, so these numbers must be changed in both places.
  list_->maskRect.height = 315;
  list_->setY(list_->y() + 120);
}

void LegionListView::search() {
  platform::TextField* input = Parts::textField(searchBox_, "input_search");
  const std::string text = input ? input->text() : "";
  if (text.empty()) return tipKey("SearchLegionTip");
  // The old rows are cleared before the request goes out, so they are not taken for results while
  // the answer is awaited.
  setItems({});
  model().searchLegion(text);
}

// Closes the search box and puts the model's legions back in place of the results. Returns true
// when it closed something, and false when the box was not open or the panel is off the screen; in
// the false case nothing changes.
bool LegionListView::hiddenSearch() {
  if (!searchOpen_ || !parent()) return false;
  searchOpen_ = false;
  if (platform::TextField* input = Parts::textField(searchBox_, "input_search")) input->setText("");
  std::unique_ptr<platform::DisplayObject> box = removeChild(searchBox_);
  // The cast is sound because the box entered the display list from searchOff_, which holds a
  // Sprite. Keeping it here lets find show the same box again.
  searchOff_.reset(static_cast<platform::Sprite*>(box.release()));
  searchBox_ = nullptr;
  list_->maskRect.height = 440;
  list_->setY(list_->y() - 120);
  setItems(model().legions);
  return true;
}

void LegionListView::update() {
  if (listOnScreen(list_)) list_->update();
}

void LegionListView::showCreateDialog(bool show) { screens().createView().setVisible(show); }
void LegionListView::setCreateDialogVisible(bool show) { screens().createView().setVisible(show); }

void LegionListView::release() {
  // Disposes of the rows before the panel leaves the screen; unlike CleanMember, it does not clear
  // datas or reset rows_ itself.
  list_->dispose();
  setVisible(false);
}

// --- my-legion tab ---

LegionInfoView::LegionInfoView() {
  setName("LegionInfoView");
  auto ui = LegionClips::legionInfoItem();
  ui->setPosition(50, 130);
  panel = addChild(std::move(ui));
  auto emblem = std::make_unique<LegionEmblem>();
  emblem->setPosition(20, 20);
  emblem_ = panel->addChild(std::move(emblem));
  const std::pair<const char*, const char*> buttons[] = {
      {"UI_LegionUpgradeBtn", "UPGRADE"}, {"UI_ModifyBtn", "EMBLEM"}, {"UI_ModifySloganBtn", "SLOGAN"},
      {"UI_LegionExitBtn", "EXIT"},       {"UI_ResignationBtn", "RESIGN"}};
  // The five buttons stand at 50, 200, 350, 500 and 650, which leaves x at 800 for the duty button
  // that follows.
  double x = 50;
  for (const auto& [name, label] : buttons) {
    auto b = LegionClips::button(name, label, 140, 50);
    b->setPosition(x, 480);
    addChild(std::move(b));
    x += 150;
  }
  auto job = LegionClips::jobUpgradeButton();
  job->setPosition(x, 477);
  job->setButtonMode(true);
  job->setMouseChildren(false);
  jobButton_ = addChild(std::move(job));
  jobButton_->addEventListener(
      platform::MouseEvent::MOUSE_DOWN,
      [this](platform::Event&) {
        // While pressed the button shows frame 2 with its label at 20; releasing it restores frame
        // 1 and 18.
        jobButton_->gotoAndStop(2);
        if (auto* t = Parts::textField(jobButton_, "txt")) t->setY(20);
      },
      false, 0, this);
  jobButton_->addEventListener(
      platform::MouseEvent::MOUSE_UP,
      [this](platform::Event&) {
        jobButton_->gotoAndStop(1);
        if (auto* t = Parts::textField(jobButton_, "txt")) t->setY(18);
      },
      false, 0, this);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "UI_LegionUpgradeBtn") return screens().upgradeView().setVisible(true), true;
    if (name == "UI_ModifyBtn") return screens().selectionView().setVisible(true), true;
    if (name == "UI_ModifySloganBtn") {
      // Tells the founding dialog's view that an existing slogan is being changed, although the
      // dialog opened next is a different one. LegionListView::create resets the flag.
      screens().createView().modifyMode = true;
      screens().sloganView().setVisible(true);
      return true;
    }
    if (name == "UI_JobUpgradeBtn") return model().upgradeDuty(), true;
    if (name == "UI_ResignationBtn") return Parts::ask(LanConfig::get("resignTip"), [] { model().resign(); }), true;
    if (name == "UI_LegionExitBtn") return exit(), true;
    return false;
  });
}

LegionInfoView::~LegionInfoView() = default;

void LegionInfoView::setVisible(bool show) {
  if (!show) return screens().legionView().hidePanel(this);
  // The texts and buttons are filled before the panel is shown, and only on its way in. A call
  // while it is already on the screen skips this and goes straight to the slogan request below.
  if (!parent()) {
    applyPanelData();
    setPriviledge();
    screens().legionView().showPanel(this);
  }
  LegionModel& m = model();
  // A one-time request from the model: it is cleared before the dialog is switched, so the next
  // showing of the tab does not switch it again.
  if (m.showSloganInput) {
    m.showSloganInput = false;
    screens().createView().setCreateWindow(false);
  }
}

void LegionInfoView::applyPanelData() {
  const LegionModel& m = model();
  const MyLegionInfoVo& l = m.myLegionInfo;
  put(panel, "txt_legionName", l.Name);
  put(panel, "txt_headLv", l.LegionLevel);
  put(panel, "txt_member", l.MemberCount);
  put(panel, "txt_head", l.HeadName);
  put(panel, "txt_contribution", l.Contribute1);
  put(panel, "txt_slogan", l.Slogan);
  put(panel, "txt_myName", me().NickName);
  put(panel, "txt_myLv", std::to_string(me().Level));
  // Without a duty in the record the field keeps its previous text.
  if (m.myInfo.Duty) put(panel, "txt_job", m.getDutyName(*m.myInfo.Duty));
  put(panel, "txt_myContribution", m.myInfo.Contribute);
  put(panel, "txt_honor", m.myInfo.Honor);
  setHeadIcon();
}

// Writes the two values it is given without reading or changing the model, so a later
// applyPanelData replaces them with the model's figures.
void LegionInfoView::showMyFigures(const MaybeText& contribute, const MaybeText& honor) {
  put(panel, "txt_myContribution", contribute);
  put(panel, "txt_honor", honor);
}

// Upgrade and exit show for any duty from 0 up. Duty 1 adds emblem and slogan; 2 adds slogan, duty
// upgrade and resign; 3 and 4 add duty upgrade and resign; 5 adds the duty upgrade alone. A
// negative duty leaves the buttons as they were.
void LegionInfoView::setPriviledge() {
  const int duty = model().getDuty();
  if (duty < 0) return;
  showChild(this, "UI_LegionUpgradeBtn", true);
  showChild(this, "UI_LegionExitBtn", true);
  showChild(this, "UI_ModifyBtn", duty == 1);
  showChild(this, "UI_ModifySloganBtn", duty == 1 || duty == 2);
  jobButton_->setVisible(duty >= 2 && duty <= 5);
  showChild(this, "UI_ResignationBtn", duty >= 2 && duty <= 4);
}

void LegionInfoView::setBadge(const std::string& emblem, const std::string& level) { emblem_->setBadge(emblem, level); }

void LegionInfoView::setJobTitle(const std::string& text) {
  LegionController::setText(Parts::textField(jobButton_, "txt"), text);
}

void LegionInfoView::refreshLegionSlogan() { put(panel, "txt_slogan", model().myLegionInfo.Slogan); }

void LegionInfoView::setHeadIcon() {
  const int avatar = wholeOf(me().Avatar);
  // A player whose avatar reads 0 gets a stock portrait: card 10000 when Sex is 0, otherwise
  // 10001.
  portrait(panel, "mc_head", avatar != 0 ? avatar : (me().Sex == 0 ? 10000 : 10001));
}

// A duty above 1 leaves after a confirmation. Duty 1 is held back while others remain: with three
// members only the tip appears, and with one member the player is asked with a different text.
void LegionInfoView::exit() {
  LegionModel& m = model();
  if (m.getDuty() > 1) return Parts::ask(LanConfig::get("exitLegionTip"), [] { model().exitLegion(); });
  if (m.myLegionInfo.memberNumber() > 1) return tipKey("LegionHeadUnableExit");
  OnlyOneMemeber = true;
  Parts::ask(LanConfig::get("LegionHeadExitTip"), [] { model().exitLegion(); });
}

// --- member and applicant rows ---

template <class Row, class Vo>
LegionChosenRow<Row, Vo>::LegionChosenRow(const char* name, std::unique_ptr<platform::Sprite> ui) {
  setName(name);
  ui_ = addChild(std::move(ui));
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { setSelected(true); }, false, 0, this);
}

// The selection is static in the template, so each pairing of row and record has its own: choosing
// an applicant does not disturb the chosen member. The casts rely on Row being the class that
// derives from this template.
template <class Row, class Vo>
void LegionChosenRow<Row, Vo>::setSelected(bool on) {
  if (!on) return frameOf(ui_, 1);
  Row* self = static_cast<Row*>(this);
  if (Row* old = selectedItem.get(); old && old != self) old->setSelected(false);
  frameOf(ui_, 2);
  selectedItem = self;
  selectedVo = vo;
}

// Call it after vo is filled, since it compares the Uid there with the stored one. A record
// without a Uid is never marked, and a match makes this new row the selected one.
template <class Row, class Vo>
void LegionChosenRow<Row, Vo>::markChosen() {
  const bool chosen = selectedVo && selectedVo->Uid && selectedVo->Uid == vo.Uid;
  frameOf(ui_, chosen ? 2 : 1);
  if (chosen) selectedItem = static_cast<Row*>(this);
}

// The template's members are defined in this source file, so these two lines provide them to code
// that sees just the header. Another kind of row needs its own line here.
template class LegionChosenRow<LegionMemberItemView, LegionMemberVo>;
template class LegionChosenRow<LegionApplicantItemView, ApplicantVo>;

LegionMemberItemView::LegionMemberItemView() : LegionChosenRow("LegionMemberItemView", LegionClips::memberItem()) {}

void LegionMemberItemView::setData(const LegionMemberVo& record) {
  vo = record;
  put(ui_, "txt_name", vo.NickName);
  put(ui_, "txt_level", vo.Level);
  put(ui_, "txt_position", model().getDutyName(textOf(vo.Duty)));
  put(ui_, "txt_time", vo.JoinTime);
  put(ui_, "txt_resource", vo.Contribute);
  put(ui_, "txt_login", vo.LastLoginDate);
  // The rank is written only if the clip has a field for it.
  if (field(ui_, "txt_rank")) put(ui_, "txt_rank", vo.Rank);
  portrait(ui_, "mc_headIcon", portraitCard(vo.Avatar, vo.Sex));
  // Comes last because it reads vo, and it sets the background for both the chosen and the plain
  // case.
  markChosen();
}

LegionApplicantItemView::LegionApplicantItemView()
    : LegionChosenRow("LegionApplicantItemView", LegionClips::applicantItem()) {}

void LegionApplicantItemView::setData(const ApplicantVo& record) {
  vo = record;
  put(ui_, "txt_name", vo.NickName);
  put(ui_, "txt_level", vo.Level);
  put(ui_, "txt_ranking", vo.Rank);
  put(ui_, "txt_login", vo.LastLoginDate);
  portrait(ui_, "mc_headIcon", portraitCard(vo.Avatar, vo.Sex));
  markChosen();
}

// --- members tab ---

LegionMemberView::LegionMemberView() {
  setName("LegionMemberView");
  list_ = addList(*this, "mc_memberList", 730, 420, 50, 130);
  const std::pair<const char*, const char*> buttons[] = {
      {"UI_AddFriendBtn", "ADD FRIEND"}, {"UI_BlackListBtn", "EXPEL"}, {"UI_ReSellBtn", "HAND OVER"}};
  double y = 130;
  for (const auto& [name, label] : buttons) {
    auto b = LegionClips::button(name, label, 140, 50);
    b->setPosition(790, y);
    addChild(std::move(b));
    y += 60;
  }
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "UI_AddFriendBtn") return addHandler(), true;
    if (name == "UI_BlackListBtn") return blackHandler(), true;
    if (name == "UI_ReSellBtn") return resellHandler(), true;
    return false;
  });
}

// Showing a panel already on the screen does nothing, so the members are requested once per
// opening. Hiding empties the list, and the next opening asks for the members anew.
void LegionMemberView::setVisible(bool show) {
  if (show) {
    if (parent()) return;
    screens().legionView().showPanel(this);
    setPriviledge();
    model().getLegionMembers();
    return;
  }
  if (!parent()) return;
  CleanMember();
  screens().legionView().hidePanel(this);
}

void LegionMemberView::setPriviledge() {
  const int duty = model().getDuty();
  if (duty < 0) return;
  showChild(this, "UI_AddFriendBtn", true);
  // Expelling is offered to duties 1 and 2, handing over to duty 1 alone.
  showChild(this, "UI_BlackListBtn", duty == 1 || duty == 2);
  showChild(this, "UI_ReSellBtn", duty == 1);
}

void LegionMemberView::setItems(const std::vector<LegionMemberVo>& members) {
  list_->dispose();
  list_->datas.clear();
  std::vector<util::SlideDatum> data(members.begin(), members.end());
  rows_ = data.size();
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) { return makeRow<LegionMemberItemView>(std::any_cast<LegionMemberVo>(d)); },
      nullptr, 7, 13);
}

void LegionMemberView::CleanMember() {
  list_->dispose();
  list_->datas.clear();
  rows_ = 0;
}

void LegionMemberView::update() {
  if (listOnScreen(list_)) list_->update();
}

void LegionMemberView::blackHandler() {
  if (!LegionMemberItemView::selectedVo) return;
  Parts::ask(LanConfig::replace(LanConfig::get("blackTip"), textOf(LegionMemberItemView::selectedVo->NickName)), [] {
    // The answer may come after the selection was cleared, and reading an empty optional is
    // undefined, so it is tested again here.
    if (LegionMemberItemView::selectedVo) model().makeOut(textOf(LegionMemberItemView::selectedVo->Uid));
  });
}

// Works like the expelling above: the question names the chosen member, and the request goes out
// after the answer if a member is still chosen.
void LegionMemberView::resellHandler() {
  if (!LegionMemberItemView::selectedVo) return;
  Parts::ask(LanConfig::replace(LanConfig::get("resellTip"), textOf(LegionMemberItemView::selectedVo->NickName)), [] {
    if (LegionMemberItemView::selectedVo) model().assignmentLegion(textOf(LegionMemberItemView::selectedVo->Uid));
  });
}

void LegionMemberView::addHandler() {
  if (!LegionMemberItemView::selectedVo) return;
  const std::string uid = textOf(LegionMemberItemView::selectedVo->Uid);
  // The ids are compared as text, while the hook below receives the id as a number.
  if (uid == me().Uid) return tipKey("CannotAddSelf");
  // The hook may be unset, in which case the tap has no effect; calling an empty function would
  // throw.
  if (LegionController::hooks().applyFriend)
    LegionController::hooks().applyFriend(wholeOf(LegionMemberItemView::selectedVo->Uid));
}

// --- applicants tab ---

LegionApplyView::LegionApplyView() {
  setName("LegionApplyView");
  list_ = addList(*this, "mc_applyList", 730, 420, 50, 130);
  auto ok = LegionClips::button("UI_ApplyOkBtn", "ACCEPT", 140, 50);
  ok->setPosition(790, 130);
  addChild(std::move(ok));
  auto deny = LegionClips::button("UI_ApplyDenyBtn", "DENY", 140, 50);
  deny->setPosition(790, 190);
  addChild(std::move(deny));
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "UI_ApplyOkBtn") return okHandler(), true;
    if (name == "UI_ApplyDenyBtn") return denyHandler(), true;
    return false;
  });
}

// Opening shows the panel, sets the buttons and requests the applicants; when already open it does
// nothing. Hiding leaves the rows in the list, unlike the members tab.
void LegionApplyView::setVisible(bool show) {
  if (!show) return screens().legionView().hidePanel(this);
  if (parent()) return;
  screens().legionView().showPanel(this);
  setPriviledge();
  model().applicantList();
}

void LegionApplyView::setPriviledge() {
  const int duty = model().getDuty();
  // Duty 0 or below leaves both buttons as they are. Duties 1 to 3 see them, and from 4 up they
  // are hidden.
  if (duty <= 0) return;
  showChild(this, "UI_ApplyOkBtn", duty <= 3);
  showChild(this, "UI_ApplyDenyBtn", duty <= 3);
}

void LegionApplyView::setData() { setItems(model().applicants); }

void LegionApplyView::setItems(const std::vector<ApplicantVo>& applicants) {
  list_->dispose();
  list_->datas.clear();
  std::vector<util::SlideDatum> data(applicants.begin(), applicants.end());
  rows_ = data.size();
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) { return makeRow<LegionApplicantItemView>(std::any_cast<ApplicantVo>(d)); },
      nullptr, 7, 13);
}

void LegionApplyView::update() {
  if (listOnScreen(list_)) list_->update();
}

// Sends the chosen applicant's id with 1 to accept; denyHandler sends 2. With no applicant chosen,
// nothing is sent.
void LegionApplyView::okHandler() {
  if (LegionApplicantItemView::selectedVo)
    model().checkApplicantRequest(textOf(LegionApplicantItemView::selectedVo->Uid), 1);
}

void LegionApplyView::denyHandler() {
  if (LegionApplicantItemView::selectedVo)
    model().checkApplicantRequest(textOf(LegionApplicantItemView::selectedVo->Uid), 2);
}

// --- technology grid ---

namespace {
// A grid cell: the technology's icon beneath its border, with the record.
class TechCell : public platform::Sprite {
 public:
  // The cell keeps its own copy of the record, so a later click does not depend on the model's
  // vector still being the same. A type without an icon gets the border alone.
  explicit TechCell(const TechVo& record) : vo(record) {
    setName("LegionTechCell");
    setButtonMode(true);
    setMouseChildren(false);
    if (auto icon = LegionClips::techIcon(wholeOf(vo.Type))) {
      icon->setPosition(2, 4);
      addChild(std::move(icon));
    }
    // Added after the icon so that it is drawn on top of it.
    addChild(LegionClips::selectionItemBorder());
  }
  TechVo vo;
};
}  // namespace

LegionTechItemsView::LegionTechItemsView() { setName("LegionTechItemsView"); }

// Rebuilds the cells from the model and then reports one technology through onShow, so the detail
// beside the grid is refreshed along with it.
void LegionTechItemsView::setData() {
  while (numChildren() > 0) removeChildAt(0);
  const std::vector<TechVo>& techs = model()._techs;
  const double step = LegionClips::kCellBorder + 30;
  const TechVo* detail = nullptr;
  for (size_t i = 0; i < techs.size(); ++i) {
    auto cell = std::make_unique<TechCell>(techs[i]);
    // Three cells to a row: index 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle of the
    // second row.
    cell->setPosition(static_cast<double>(i % 3) * step, static_cast<double>(i / 3) * step);
    TechCell* placed = addChild(std::move(cell));
    placed->addEventListener(
        platform::MouseEvent::CLICK,
        [this, placed](platform::Event&) {
          selectedTechType = textOf(placed->vo.Type);
          if (onShow) onShow(placed->vo);
        },
        false, 0, this);
    // With a remembered type the matching technology is shown, otherwise the first. If the
    // remembered type is not in the list, or the list is empty, onShow is not called and the
    // detail stays as it was.
    if (selectedTechType ? textOf(techs[i].Type) == *selectedTechType : i == 0) detail = &techs[i];
  }
  if (detail && onShow) onShow(*detail);
}

// --- technology tab ---

LegionTechView::LegionTechView() {
  setName("LegionTechView");
  auto u = LegionClips::legionTech();
  u->setPosition(50, 130);
  ui = addChild(std::move(u));
  auto emblem = std::make_unique<LegionEmblem>();
  emblem->setPosition(14, 10);
  emblem_ = ui->addChild(std::move(emblem));
  auto detail = std::make_unique<LegionEmblem>();
  detail->setName("mc_techDetail");
  detail->setPosition(620, 120);
  detailIcon_ = ui->addChild(std::move(detail));
  list_ = addList(*ui, "mc_techList", 416, 266, 40, 130);
  auto shopBtn = LegionClips::button("UI_LegionShopBtn", "HONOUR SHOP", 170, 50);
  shopBtn->setPosition(790 - 30, 578);
  addChild(std::move(shopBtn));
  auto coin = LegionClips::button("UI_LegionCoin", "DONATE", 140, 50);
  coin->setPosition(600, 578);
  addChild(std::move(coin));
  gridOff_ = std::make_unique<LegionTechItemsView>();
  // Set before the grid is ever filled, since setData reports through it at once.
  gridOff_->onShow = [this](const TechVo& t) { showDetail(t); };
  // Keeps track of the grid while its ownership moves between gridOff_ and the list.
  grid_ = gridOff_.get();
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name == "UI_LegionShopBtn") return shopHandler(), true;
    if (name == "UI_LegionCoin") return coinHandler(), true;
    return false;
  });
}

LegionTechView::~LegionTechView() = default;

void LegionTechView::setVisible(bool show) {
  if (show) {
    if (parent()) return;
    screens().legionView().showPanel(this);
    model().getTech();
    return;
  }
  if (!parent()) return;
  // Forgets the tapped technology, so the next opening starts with the first one in the list.
  LegionTechItemsView::selectedTechType.reset();
  screens().legionView().hidePanel(this);
}

void LegionTechView::setData(const MyLegionInfoVo& legion) {
  put(ui, "txt_name", legion.Name);
  put(ui, "txt_level", legion.LegionLevel);
  put(ui, "txt_member", legion.MemberCount);
  put(ui, "txt_leader", legion.HeadName);
  put(ui, "txt_asset", legion.Resources);
  put(ui, "txt_contribution", legion.Contribute1);
  emblem_->setBadge(textOf(legion.Emblem), textOf(legion.EmblemLevel));
}

// The sliding list gets the whole grid as its single row, which lets the cells scroll together.
// The datum 0 is a placeholder that the callback ignores.
void LegionTechView::setTechItemsData() {
  list_->dispose();
  list_->datas.clear();
  LegionTechItemsView* grid = grid_.get();
  if (!grid) return;
  list_->setItems(
      {util::SlideDatum(0)},
      [this](const util::SlideDatum&) -> std::unique_ptr<platform::DisplayObject> {
        // The grid is lent to the list rather than built again. If it is out already, the list
        // gets null; the second callback takes it back into gridOff_ for the next use.
        std::unique_ptr<LegionTechItemsView> g = std::move(gridOff_);
        if (!g) return nullptr;
        g->setData();
        return g;
      },
      [this](std::unique_ptr<platform::DisplayObject> item) {
        gridOff_.reset(static_cast<LegionTechItemsView*>(item.release()));
      },
      1, 0);
}

void LegionTechView::showDetail(const TechVo& tech) {
  // Kept because coinHandler decides by the type of the technology shown last.
  currentTechVo = tech;
  if (auto* icon = static_cast<LegionEmblem*>(detailIcon_)) {
    // Without this the icons of technologies viewed earlier would pile up in the detail.
    if (auto* old = icon->getChildByName("img_tech")) icon->removeChild(old);
    if (auto pic = LegionClips::techIcon(wholeOf(tech.Type))) {
      pic->setName("img_tech");
      pic->setPosition(15, 17);
      icon->addChildAt(std::move(pic), 0);
    }
    icon->setPicture(0);
  }
  LegionController::setText(field(ui, "txt_intro"), textOf(tech.Name) + " " + textOf(tech.Description));
  auto* sub = Parts::find<platform::Sprite>(ui, "subMc");
  // Type "0" is the asset fund, which has no level or progress to show, so that part is hidden and
  // its old texts are left unwritten.
  const bool fund = textOf(tech.Type) == "0";
  if (sub) sub->setVisible(!fund);
  if (!fund) {
    put(sub, "txt_techLevel", tech.Level);
    put(sub, "txt_progress", tech.Progress);
  }
}

// Adds the donation to the number on the screen: 1200 shown and 300 donated become 1500. Each call
// adds again, so it belongs once after a donation, and the field has to hold a plain number.
void LegionTechView::updateLegionAsset() {
  platform::TextField* asset = field(ui, "txt_asset");
  const int64_t now = asset ? wholeOf(asset->text()) : 0;
  LegionController::setText(asset, std::to_string(now + model().donatedLegionAsset));
}

void LegionTechView::setBadge(const std::string& emblem, const std::string& level) { emblem_->setBadge(emblem, level); }

void LegionTechView::shopHandler() { screens().shopView().setVisible(true); }

// For the fund the amount dialog opens directly with donateType 0. For another technology, or when
// none has been shown yet, the choice of donation ways opens first.
void LegionTechView::coinHandler() {
  if (currentTechVo && textOf(currentTechVo->Type) == "0") {
    LegionTechDialogView::donateType = 0;
    screens().dialogView().setVisible(true);
    return;
  }
  screens().coinView().setVisible(true);
}

void LegionTechView::update() {
  if (stage() && listOnScreen(list_)) list_->update();
  // The shop is driven from here as well, and outside the stage test, so it keeps being updated
  // while it is shown even if this tab is off the stage.
  if (screens().shop_.shown()) screens().shopView().update();
}

}  // namespace card::legion
