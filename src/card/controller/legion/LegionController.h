#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "card/view/legion/LegionParked.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace card::legion {

class SocialView;
class LegionView;
class LegionListView;
class LegionInfoView;
class LegionMemberView;
class LegionTechView;
class LegionApplyView;
class LegionCreateView;
class LegionBadgeUpgradeView;
class LegionBadgeSelectionView;
class ModifyLegionSloanView;
class ContributionCoinView;
class LegionTechDialogView;
class LegionShopView;

// The legion: the social page that leads to the friends and to the legion,
// the legion screen with its five tabs, and the pages and dialogs over it.
// Every legion screen is made once and lives as long as the program; this
// controller holds each one while it is off the main clip. The legion model
// pushes its answers into them through the accessors here.
class LegionController : public ria::Controller<LegionController> {
 public:
  // What the legion reaches of features it does not own.
  struct Hooks {
    // Opens the friend list (the social page's friend button).
    std::function<void()> openFriends;
    // Opens the purchase screen (the honour shop's PAY).
    std::function<void()> openPurchase;
    // A friend request for that uid (the members tab's add friend).
    std::function<void(int64_t uid)> applyFriend;
    // The main clip the screens go on. Default: the application's.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  static const ria::ActionTable<LegionController>& actions();

  LegionController();
  ~LegionController() override;

  // Writes a text into a legion field: nothing when there is no text; else
  // the text, fitted in the font (the embedded one when none is named), and
  // the field no longer takes taps.
  static void setText(platform::TextField* field, const std::optional<std::string>& text,
                      const std::string& font = "");

  // The per-frame step of the legion screen.
  void update();
  void showSocialPage(bool show);
  // Asks for the settings (until held) and the list, and shows or hides the
  // legion screen.
  void setVisible(bool show = true);
  void setCreateDialogVisible(bool show);
  void showCreateDialog(bool show);
  void closeAction();
  void updateState(bool inLegion);

  platform::DisplayObjectContainer* mainClip() const;

  SocialView& socialView();
  LegionView& legionView();
  LegionListView& listView();
  LegionInfoView& infoView();
  LegionMemberView& memberView();
  LegionTechView& techView();
  LegionApplyView& applyView();
  LegionCreateView& createView();
  LegionBadgeUpgradeView& upgradeView();
  LegionBadgeSelectionView& selectionView();
  ModifyLegionSloanView& sloganView();
  ContributionCoinView& coinView();
  LegionTechDialogView& dialogView();
  LegionShopView& shopView();

  LegionParked<SocialView> social_;
  LegionParked<LegionView> legion_;
  LegionParked<LegionCreateView> create_;
  LegionParked<LegionBadgeUpgradeView> upgrade_;
  LegionParked<LegionBadgeSelectionView> selection_;
  LegionParked<ModifyLegionSloanView> slogan_;
  LegionParked<ContributionCoinView> coin_;
  LegionParked<LegionTechDialogView> dialog_;
  LegionParked<LegionShopView> shop_;
};

}  // namespace card::legion
