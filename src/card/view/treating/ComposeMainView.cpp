/*
 * Shows the chip list a page at a time and turns the chosen cell into a compose request. setList
 * stores the rows and counts, and showPage builds a ComposeItem for each row of the page; a tap
 * travels from the list through the row to choose, which records the card and the row. compose
 * then reads price and universal count from that row and calls the "compose" method, after a
 * question if universal cards would go. The list owns the rows, so this class holds weak
 * references to them.
 */
#include "card/view/treating/ComposeMainView.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/treating/TreatingClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/MainClip.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/view/treating/ComposeItem.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::treating {

using config::LanConfig;

namespace {

void tip(const std::string& key) { dialog::DialogController::getInstance().showTip(LanConfig::get(key)); }

}  // namespace

ComposeMainView::ComposeMainView() {
  setName("ComposeMainView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::TreatingClips::composeMainView());
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  // The visibility of mc_gou is itself the state of the universal switch, which starts off;
  // useSuper reads it back.
  ui_->getChildByName("mc_gou")->setVisible(false);

  // Each listener is registered with this view as its owner, which is what lets dispose remove
  // them through removeListenersOf.
  auto on = [this](platform::DisplayObject* o, void (ComposeMainView::*action)()) {
    if (o)
      o->addEventListener(
          platform::MouseEvent::CLICK, [this, action](platform::Event&) { (this->*action)(); }, false, 0, this);
  };
  on(ui_->getChildByName("mc_gouFrame"), &ComposeMainView::toggleSuper);
  on(ui_->getChildByName("btn_compose"), &ComposeMainView::compose);
  on(ui_->getChildByName("btn_leftPage"), &ComposeMainView::leftPage);
  on(ui_->getChildByName("btn_rightPage"), &ComposeMainView::rightPage);
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("composeClose"); }, false, 0, this);

  auto* container = dynamic_cast<platform::Sprite*>(ui_->getChildByName("mc_itemContainer"));
  auto slide = std::make_unique<util::VerticalAchSlide>(res::TreatingClips::kListWidth,
                                                        res::TreatingClips::kListHeight);
  slide->setName("composeList");
  list_ = container->addChild(std::move(slide));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        // The list reports the innermost object touched, so this climbs to the row holding it and
        // lets the row decide between picture and cell.
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent())
          if (auto* row = dynamic_cast<ComposeItem*>(o)) return row->tapped(click->clickTarget);
      },
      false, 0, this);
}

ComposeMainView::~ComposeMainView() = default;

void ComposeMainView::setUserInfo(const user::UserInfoVo& profile) {
  if (disposed_) return;
  auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_gold"));
  if (!t) return;
  const std::string coins = std::to_string(profile.Coins);
  t->setText(coins);
  util::FontUtil::setEmbeddedFons(t, coins, LanConfig::FONT_NUM);
}

void ComposeMainView::setList(const std::vector<ChipRow>& rows, int32_t num3, int32_t num4, int32_t num5) {
  if (disposed_) return;
  items_.clear();
  // The counts are stored before showPage runs, since the rows it builds copy them.
  num3_ = num3;
  num4_ = num4;
  num5_ = num5;
  const int32_t counts[] = {num3, num4, num5};
  // The fields are numbered by colour, so index 0 fills txt_superNum3 and index 2 txt_superNum5.
  for (int c = 0; c < 3; ++c)
    if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_superNum" + std::to_string(c + 3)))) {
      t->setText(std::to_string(counts[c]));
      util::FontUtil::setEmbeddedFons(t, t->text(), LanConfig::FONT_NUM);
    }
  allChips_ = rows;
  // A refresh stays on the current page where it still exists.
  showPage(page_);
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_universal")),
                                 _("useableUniversalCard"), LanConfig::FONT_MB);
}

int ComposeMainView::pageCount() const {
  if (allChips_.empty()) return 1;
  // Rounds up: 21 rows make 3 pages. No rows still count as one page, so the label reads 1/1.
  return static_cast<int>((allChips_.size() + kRowsPerPage - 1) / kRowsPerPage);
}

bool ComposeMainView::useSuper() const { return ui_->getChildByName("mc_gou")->visible(); }

std::vector<ComposeItem*> ComposeMainView::items() const {
  std::vector<ComposeItem*> out;
  // Rows already destroyed leave an empty reference behind and are skipped.
  for (const auto& r : items_)
    if (ComposeItem* row = r.get()) out.push_back(row);
  return out;
}

void ComposeMainView::showPage(int page) {
  // A refresh that leaves fewer pages than the one shown shows the last.
  page_ = std::clamp(page, 0, pageCount() - 1);
  // Changing the page drops the chosen row and its price. targetId_ keeps its old value, but
  // compose also needs a live row, so it asks for a choice again.
  targetItem_.reset();
  if (auto* cost = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_cost"))) cost->setText("");
  list_->dispose();
  items_.clear();
  std::vector<util::SlideDatum> data;
  const size_t first = static_cast<size_t>(page_) * kRowsPerPage;
  // With 25 rows, page index 2 starts at row 20 and takes the five that remain.
  for (size_t i = first; i < allChips_.size() && i < first + kRowsPerPage; ++i) data.emplace_back(allChips_[i]);
  const bool on = useSuper();
  const int count = static_cast<int>(data.size());
  list_->setItems(
      std::move(data),
      [this, on](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        const auto* chips = std::any_cast<ChipRow>(&d);
        auto row = std::make_unique<ComposeItem>(
            [this](const std::string& id, ComposeItem* r) { choose(id, r); },
            [this](const std::shared_ptr<card::CardVo>& card) { cardTapped(card); });
        // The order matters: setUseSuper further down computes from these counts and from the cell
        // data, so it has to come last.
        row->setSuperNum(num3_, num4_, num5_);
        if (chips) {
          row->setLeftItemData(chips->left);
          if (chips->right) row->setRightItemData(*chips->right);
        }
        items_.emplace_back(row.get());
        row->setUseSuper(on);
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> row) {
        // Disposing returns the pictures and drops the callbacks at once, while the object itself
        // is handed to the runtime for a later release. Without a runtime it is destroyed here.
        if (auto* r = dynamic_cast<ComposeItem*>(row.get())) r->dispose();
        if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(row)));
      },
      count, 5);
  const std::string label = std::to_string(page_ + 1) + "/" + std::to_string(pageCount());
  if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_page"))) {
    t->setText(label);
    util::FontUtil::setEmbeddedFons(t, label, LanConfig::FONT_NUM);
  }
}

void ComposeMainView::leftPage() {
  if (disposed_ || page_ == 0) return;
  showPage(page_ - 1);
}

void ComposeMainView::rightPage() {
  // Stops when the next page would begin at or past the end: with 20 rows, page index 1 is the
  // last, as 2 * 10 reaches 20.
  if (disposed_ || static_cast<size_t>(page_ + 1) * kRowsPerPage >= allChips_.size()) return;
  showPage(page_ + 1);
}

void ComposeMainView::choose(const std::string& cardId, ComposeItem* row) {
  if (disposed_ || !row) return;
  targetId_ = cardId;
  targetItem_ = row;
  const int32_t coins = cardId == row->leftId ? row->leftData.Coins : row->rightData.Coins;
  if (auto* cost = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_cost"))) {
    cost->setText(std::to_string(coins));
    util::FontUtil::setEmbeddedFons(cost, cost->text(), LanConfig::FONT_NUM);
  }
  // Clearing every row first leaves a single tick on the page.
  for (ComposeItem* r : items()) r->clear();
  row->showTick(cardId);
}

void ComposeMainView::cardTapped(const std::shared_ptr<card::CardVo>& card) {
  if (disposed_ || !card) return;
  pvp::PvpViewParts::showDetailPausing(*list_, std::any(card), util::MainClip::get(), true);
}

void ComposeMainView::toggleSuper() {
  if (disposed_) return;
  platform::DisplayObject* gou = ui_->getChildByName("mc_gou");
  const bool on = !gou->visible();
  tip(on ? "showComposeSuperUse" : "showComposeSuperNotUse");
  gou->setVisible(on);
  // Rows on screen recompute now; rows of other pages take the switch when showPage builds them.
  for (ComposeItem* r : items()) r->setUseSuper(on);
}

void ComposeMainView::compose() {
  if (disposed_) return;
  // The reference is empty once the row is gone, so a stale choice ends in the tip.
  ComposeItem* row = targetItem_.get();
  if (targetId_.empty() || !row) return tip("noComposeCard");
  int32_t coins = 0, count = 0;
  if (std::to_string(row->leftData.CardId) == targetId_) {
    coins = row->leftData.Coins;
    count = row->leftNum;
  } else if (row->right && std::to_string(row->rightData.CardId) == targetId_) {
    coins = row->rightData.Coins;
    count = row->rightNum;
  }
  // Copied so that the request sent after the question is the one asked about, even if the choice
  // or the switch changes meanwhile.
  const std::string id = targetId_;
  const bool on = useSuper();
  // The count, not the switch, decides whether to ask: with the switch off, a card short of chips
  // still has a positive count when universal cards can fill in.
  if (count <= 0) return callMethod("compose", id, on, coins);
  // The answer may come after the view was disposed or destroyed, so the callback holds it weakly
  // and checks both.
  platform::WeakRef<ComposeMainView> self(this);
  dialog::DialogController::getInstance().showInfo(
      LanConfig::replace(_("superCardUseTips$0"), count), std::vector<std::string>{"OK", "CANCEL"},
      [self, id, on, coins](const std::string& button) {
        ComposeMainView* view = self.get();
        if (button != "OK" || !view || view->disposed_) return;
        view->callMethod("compose", id, on, coins);
      });
}

void ComposeMainView::update() {
  if (!disposed_) list_->update();
}

void ComposeMainView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  items_.clear();
  targetItem_.reset();
  list_->setNull();
  removeListenersOf(this);
  // The list sits inside mc_itemContainer, deeper than the two loops below reach, so its listener
  // is removed by name.
  list_->removeListenersOf(this);
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
}

}  // namespace card::treating
