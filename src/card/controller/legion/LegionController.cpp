/*
 * Hands out the legion screens and passes show, hide and per-frame calls on to them. Each screen
 * sits in its own LegionParked holder, while the five tabs are reached through legionView(), so
 * asking for a tab also readies the screen around it. Features outside the legion are reached
 * through one shared Hooks object.
 */
#include "card/controller/legion/LegionController.h"

#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/model/legion/LegionModel.h"
#include "card/util/ExtraTools.h"
#include "card/view/legion/LegionPages.h"
#include "card/view/legion/LegionPanels.h"
#include "platform/display/TextField.h"
#include "ria/utils/HookRegistry.h"

namespace card::legion {

namespace {
using ListedHooks = LegionController::Hooks;
// Nothing here reads the flag; its initialiser matters, as it lists the hooks during static
// initialisation. mainClip is listed differently from the other three because mainClip() has a
// fallback for an empty hook.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "LegionController", &LegionController::hooks,
    {
        RIA_HOOK(ListedHooks, openFriends),
        RIA_HOOK(ListedHooks, openPurchase),
        RIA_HOOK(ListedHooks, applyFriend),
        RIA_HOOK_OR_DEFAULT(ListedHooks, mainClip),
    });
}  // namespace

// The object is built on the first call, so it can be used even from static initialisers in other
// source files.
LegionController::Hooks& LegionController::hooks() {
  static Hooks h;
  return h;
}

// Replaces the whole set: a hook left empty in the argument clears the one set earlier.
void LegionController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<LegionController>& LegionController::actions() {
  static const ria::ActionTable<LegionController> table{
      RIA_OP(closeAction),
  };
  return table;
}

LegionController::LegionController() = default;
LegionController::~LegionController() = default;

platform::DisplayObjectContainer* LegionController::mainClip() const {
  if (hooks().mainClip) return hooks().mainClip();
  return app::Application::getInstance().mainMc();
}

void LegionController::setText(platform::TextField* field, const std::optional<std::string>& text,
                               const std::string& font) {
  // An absent text leaves the field as it was, taps included. An empty string is not absent and is
  // still written.
  if (!field || !text) return;
  // Names and slogans are what players wrote: cut like a chat line, so that
  // one long slogan cannot hold the screen while it is laid out.
  const std::optional<std::string> shown = chat::markup::bounded(*text);
  field->setText(*shown);
  field->setMouseEnabled(false);
  util::ExtraTools::setTextField(field, shown, font.empty() ? config::LanConfig::FONT_MB : font);
}

SocialView& LegionController::socialView() { return social_.get(); }
// The container is set on every access, so the screen has its controller before any caller touches
// it, the first time included.
LegionView& LegionController::legionView() {
  LegionView& v = legion_.get();
  v.setContainer(this);
  return v;
}
LegionListView& LegionController::listView() { return legionView().list(); }
LegionInfoView& LegionController::infoView() { return legionView().info(); }
LegionMemberView& LegionController::memberView() { return legionView().members(); }
LegionTechView& LegionController::techView() { return legionView().tech(); }
LegionApplyView& LegionController::applyView() { return legionView().apply(); }
LegionCreateView& LegionController::createView() { return create_.get(); }
LegionBadgeUpgradeView& LegionController::upgradeView() { return upgrade_.get(); }
LegionBadgeSelectionView& LegionController::selectionView() { return selection_.get(); }
ModifyLegionSloanView& LegionController::sloganView() { return slogan_.get(); }
ContributionCoinView& LegionController::coinView() { return coin_.get(); }
LegionTechDialogView& LegionController::dialogView() { return dialog_.get(); }
LegionShopView& LegionController::shopView() { return shop_.get(); }

void LegionController::update() {
  // Tests made() first because legionView() goes through get(): without the test, the frame step
  // itself would bring the screen into being before anyone opened it.
  if (legion_.made()) legionView().update();
}

void LegionController::showSocialPage(bool show) { socialView().setVisible(show); }

void LegionController::setVisible(bool show) {
  LegionModel& m = LegionModel::getInstance();
  // Both requests go out on each showing; hiding sends none.
  if (show) {
    m.getSetting();
    m.getLegions();
  }
  legionView().setVisible(show);
}

void LegionController::setCreateDialogVisible(bool show) { legionView().setCreateDialogVisible(show); }
void LegionController::showCreateDialog(bool show) { legionView().showCreateDialog(show); }
// Only hides the screen. Its holder keeps it, so the next setVisible(true) shows the same one
// again.
void LegionController::closeAction() { legionView().setVisible(false); }
void LegionController::updateState(bool inLegion) { legionView().showAllBtn(inLegion); }

}  // namespace card::legion
