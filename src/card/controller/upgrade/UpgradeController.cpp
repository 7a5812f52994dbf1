/*
 * Runs the improvement menus and routes their buttons, either to StrengController or, for screens
 * of other features, through hooks that those features set. The current menu is owned by
 * offscreen_ while hidden and by the display list while shown, with menuView as a weak reference
 * in both states. The older menu has no such holder and is destroyed on closing. Material rows
 * circulate between the lists and a queue, so a row given back is refilled instead of built anew.
 */
#include "card/controller/upgrade/UpgradeController.h"

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/ImageFactory.h"
#include "card/util/MainClip.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemManager.h"
#include "card/view/upgrade/NewUpgradeMainView.h"
#include "card/view/upgrade/StrengItem.h"
#include "card/view/upgrade/UpgradeMainView.h"
#include "platform/app/Runtime.h"
#include "ria/utils/HookRegistry.h"

namespace card::upgrade {

namespace {
// Calling an empty std::function throws, so a hook that was not set is passed over here.
void run(const std::function<void()>& hook) {
  if (hook) hook();
}
void tip(const char* key) { dialog::DialogController::getInstance().showTip(config::LanConfig::get(key)); }
int32_t level() { return user::UserInfo::getInstance().userInfoVo.Level; }
}  // namespace

namespace {
using ListedHooks = UpgradeController::Hooks;
// The constant is there for its initializer, which registers the hooks at start-up; hooks() builds
// its static on first call, so the order of static initialization does not matter.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "UpgradeController", &UpgradeController::hooks,
    {
        RIA_HOOK(ListedHooks, evolution),
        RIA_HOOK(ListedHooks, compose),
        RIA_HOOK(ListedHooks, decompose),
        RIA_HOOK(ListedHooks, fragments),
        RIA_HOOK(ListedHooks, sell),
        RIA_HOOK(ListedHooks, sellReset),
        RIA_HOOK(ListedHooks, sellUpdate),
    });
}  // namespace

UpgradeController::Hooks& UpgradeController::hooks() {
  static Hooks h;
  return h;
}

void UpgradeController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<UpgradeController>& UpgradeController::actions() {
  static const ria::ActionTable<UpgradeController> table{
      RIA_OP(closeNewAction), RIA_OP(closeAction),   RIA_OP(strengCardAction), RIA_OP(strengRuneAction),
      RIA_OP(cardEvoAction),  RIA_OP(composeAction), RIA_OP(decomposeAction),  RIA_OP(magicCardAction),
      RIA_OP(sellAction),     RIA_OP(refineAction),  RIA_OP(setNullAction),
  };
  return table;
}

UpgradeController::UpgradeController() = default;
UpgradeController::~UpgradeController() = default;

// Without a main movie the new menu stays in offscreen_, and a later call adds that same menu. The
// guide is advanced in either case.
void UpgradeController::init() {
  if (!menuView) {
    offscreen_ = std::make_unique<NewUpgradeMainView>();
    offscreen_->setContainer(this);
    menuView = offscreen_.get();
  }
  guide::StrengGuideController::getInstance().advance(6, 7);
  platform::DisplayObjectContainer* main = util::MainClip::get();
  if (!main) return;
  // A filled offscreen_ means the menu is hidden and ownership must move to the movie. Otherwise
  // the display list already owns it, and only the raw pointer may be passed.
  if (offscreen_)
    main->addChild(std::move(offscreen_));
  else
    main->addChild(menuView.get());
}

// Takes the menu off the screen but keeps it for the next init(). Nothing happens when it was not
// made, is already held in offscreen_ or has no parent.
void UpgradeController::closeNewAction() {
  NewUpgradeMainView* view = menuView.get();
  if (!view || offscreen_ || !view->parent()) return;
  // removeChild hands back the ownership; dropping the result would destroy the menu. The cast is
  // sound because the removed child is the view itself.
  std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
  offscreen_.reset(static_cast<NewUpgradeMainView*>(owned.release()));
}

void UpgradeController::initOldMenu() {
  platform::DisplayObjectContainer* main = util::MainClip::get();
  if (!main) return;
  // A menu still present is added again as it is, so it keeps the level it was built with.
  if (UpgradeMainView* view = oldMenuView.get()) {
    main->addChild(static_cast<platform::DisplayObject*>(view));
    return;
  }
  auto view = std::make_unique<UpgradeMainView>(level());
  view->setContainer(this);
  oldMenuView = main->addChild(std::move(view));
}

// The new menu is kept for reuse while the older one is given up. The two resets at the end run
// even when no menu was open.
void UpgradeController::closeAction() {
  closeNewAction();
  if (UpgradeMainView* old = oldMenuView.get()) {
    oldMenuView.reset();
    if (old->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = old->parent()->removeChild(old);
      // Its own return button may be what led here.
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  run(hooks().sellReset);
  StrengController::getInstance().reset();
}

void UpgradeController::update() {
  StrengController::getInstance().update();
  run(hooks().sellUpdate);
}

void UpgradeController::strengCardAction() { StrengController::getInstance().init(card::ItemManager::CARD); }
void UpgradeController::strengRuneAction() { StrengController::getInstance().init(card::ItemManager::RUNE); }

void UpgradeController::cardEvoAction() {
  if (level() < config::UrlConfig::isOpenEVO) return tip("evoLowLevelTips");
  run(hooks().evolution);
}

void UpgradeController::composeAction() {
  // With kComposeLevel at 30, a player at 29 gets the tip and one at 30 gets the screen.
  if (level() < kComposeLevel) return tip("compsoeLowLevelTips");
  run(hooks().compose);
}

void UpgradeController::decomposeAction() {
  if (level() < kComposeLevel) return tip("compsoeLowLevelTips");
  run(hooks().decompose);
}

void UpgradeController::magicCardAction() { run(hooks().fragments); }
void UpgradeController::sellAction() { run(hooks().sell); }

void UpgradeController::setNullAction() {
  resource::ImageFactory::getInstance().disposeCardAndRuneBitmapData();
  StrengController::getInstance().setNull();
  // Destroys only the free rows; rows still in a list are owned there and can return to the queue
  // later.
  collectStrengItems.clear();
  if (auto* rt = platform::Runtime::currentOrNull()) rt->pauseForGCIfCollectionImminent(0.75);
}

std::unique_ptr<StrengItem> UpgradeController::getStrengItem(const std::any& record) {
  std::unique_ptr<StrengItem> row;
  if (!collectStrengItems.empty()) {
    row = std::move(collectStrengItems.front());
    collectStrengItems.pop_front();
  } else {
    row = std::make_unique<StrengItem>();
  }
  row->setMaterial(record);
  return row;
}

// The row is emptied before it is queued, so a waiting row does not hold on to its old record.
// Null is ignored.
void UpgradeController::collectItem(std::unique_ptr<StrengItem> row) {
  if (!row) return;
  row->dispose();
  collectStrengItems.push_back(std::move(row));
}

void UpgradeController::fillRows(util::VerticalAchSlide& list, const std::vector<std::any>& records) {
  list.dispose();
  list.setItems(
      records, [this](const std::any& record) -> std::unique_ptr<platform::DisplayObject> { return getStrengItem(record); },
      [this](std::unique_ptr<platform::DisplayObject> row) {
        // The list returns rows as plain display objects. The cast is checked before release(), so
        // an object of another type stays owned by row and is destroyed on return, while a
        // StrengItem passes to the pool with a single owner.
        auto* item = dynamic_cast<StrengItem*>(row.get());
        if (!item) return;
        row.release();
        collectItem(std::unique_ptr<StrengItem>(item));
      },
      25, 0);
}

}  // namespace card::upgrade
