// Arbitrary answers to the lobby's own requests, over the client's request
// layers against a loopback server, with the services wired as at start:
// worship (the list, a worship and the list again), betting on a
// cross-server match (the odds, whose refreshTime sets the poll, a bet and
// the list of bets), the point-exchange event (its status with the
// master's and the title's pictures, the exchange, the fresh status and the
// ranking), the pending-award box and its claim, the profile that opens the
// sign-in calendar with the month's awards, a gift code, the lobby's
// background (fetched, kept, and read back as the next start does), the
// rating page, the friend lists and energy, the social gift lists with the
// friends' pictures, a welfare claim, the other editions' publisher kits
// (an invocation, the web login's result, a kit's status, a receipt
// deposited) and the menu's entries. No crash, no hang, no request left
// waiting; the odds poll never runs faster than once a second, the purse
// and the energy never go below 0, and every picture kept is a whole one
// within the sides a picture may have.
//
// Input: parts cut at "\n--\n". The first byte of part 0 picks the flow
// and its choices; parts 1 to 6 answer the flow's requests in turn (see
// each flow), part 7 every other request. "@ROOT@" in any part stands for
// the loopback server's root, so that a seed can name a picture on the
// content server.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/config/UrlConfig.h"
#include "card/controller/action/WelfareClaims.h"
#include "card/controller/award/AwardController.h"
#include "card/controller/dwarfShop/DwarfPictureLoader.h"
#include "card/controller/dwarfShop/DwarfShopController.h"
#include "card/controller/edition/EditionHooks.h"
#include "card/controller/edition/ZuvoEnController.h"
#include "card/controller/edition/ZuvoTwController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/menu/MenuController.h"
#include "card/controller/pvp/WorshipController.h"
#include "card/controller/sign/SignController.h"
#include "card/controller/social/SocialController.h"
#include "card/controller/teamServerBattle/TeamServerBattlePour.h"
#include "card/model/action/ActionModel.h"
#include "card/model/friends/FriendModel.h"
#include "card/model/social/RatingModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/main/MainView.h"
#include "card/view/menu/MenuView.h"
#include "card/view/pvp/WorshipView.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/Check.h"
#include "support/ClientWorld.h"
#include "support/Parts.h"

namespace {

using card::config::UrlConfig;
using platform::Json;

constexpr size_t kParts = 8;

struct World : fuzzsupport::ClientWorld {
  World() {
    card::sign::SignController::Hooks sign;
    sign.mainClip = [this] { return main; };
    card::sign::SignController::setHooks(sign);
    card::sign::SignController::getInstance().init();
    card::award::AwardController::getInstance().init();
  }
};

Json parsed(const std::string& text) {
  Json v = Json::parse(text, nullptr, false);
  return v.is_discarded() ? Json() : v;
}

card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }

void purseHolds() {
  check(profile().Cash >= 0);
  check(profile().Coins >= 0);
  check(profile().Energy >= 0);
}

// Every picture a folder of the file cache keeps is a whole one.
void keptPicturesHold(const std::string& folder) {
  ria::FileCache& cache = ria::FileCache::getInstance();
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::path(cache.getPath()) / ria::FileCache::FOLDER / folder;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    auto kept = cache.readPicture(folder + entry.path().filename().string());
    if (!kept) continue;
    check(kept->width() > 0 && kept->width() <= int(card::dwarfShop::DwarfPictureLoader::kMaxSide));
    check(kept->height() > 0 && kept->height() <= int(card::dwarfShop::DwarfPictureLoader::kMaxSide));
  }
}

// Worship: part 1 the list, part 2 the worship, part 3 the list after it.
void worship(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"do=GetWorshipUsers", {p[1], p[3]}}, {"do=Worship", {p[2]}}}, p[7]);
  auto& c = card::pvp::WorshipController::getInstance();
  c.init();
  w.settle();
  if (c.mainView()) {
    c.worshipAction(1 + choice % 4);
    w.settle();
    for (int s = 0; s < 3; ++s) {
      w.runtime->advance(1000);
      if (card::pvp::WorshipView* v = c.mainView()) v->tick();
    }
    if (card::pvp::WorshipView* v = c.mainView())
      for (int slot = 0; slot <= 4; ++slot) check(v->cdTime(slot) >= 0);
  }
  purseHolds();
  c.closeAction();
}

// Betting: part 1 the first odds, part 2 every later odds, part 3 the bet,
// part 4 my bets, part 5 the match (a record of the bracket).
void betting(World& w, const std::vector<std::string>& p, uint8_t choice) {
  using card::teamServerBattle::TeamServerBattlePour;
  w.server.script({{"do=GetOdds", {p[1], p[2]}}, {"do=Bet", {p[3]}}, {"do=GetBetInfo", {p[4]}}}, p[7]);
  profile().Cash = 5000;
  profile().Coins = 5000;
  auto& c = TeamServerBattlePour::getInstance();
  const auto match = card::teamServerBattle::MatchVo::from(parsed(p[5]));
  c.openPourView(match, 1 + choice % 2, choice & 4 ? "8" : "16", choice & 8 ? 1 : 0);
  w.settle();
  if (c.polling()) check(c.pollDelay() >= TeamServerBattlePour::kMinPollMs);
  // Ten seconds of the screen: at most one poll a second.
  const size_t before = w.server.served("do=GetOdds");
  for (int s = 0; s < 10; ++s) {
    w.runtime->advance(1000);
    w.settle();
  }
  check(w.server.served("do=GetOdds") - before <= 11);
  c.pourConfirmAction(100 + choice, c.round, 1 + choice % 2, match.BattleId);
  w.settle();
  purseHolds();
  c.openMyPourAction();
  w.settle();
  c.update();
  c.closePourViewAction();
  w.settle();
  check(!c.polling());
}

// The point-exchange event: part 1 the status, part 2 the exchange, part 3
// the status after it, part 4 every picture, part 5 the ranking.
void dwarfShop(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"do=DwarfShopStatus", {p[1], p[3]}},
                   {"do=DwarfShopReward", {p[2]}},
                   {"content/", {p[4]}},
                   {"dwarfshop.php", {p[5]}}},
                  p[7]);
  auto& c = card::dwarfShop::DwarfShopController::getInstance();
  c.open();
  w.settle();
  c.update();
  if (choice & 1) {
    c.exchangeAction();
    w.settle();
    w.answerBoxes();
  }
  if (choice & 2) {
    c.rankAction();
    w.settle();
  }
  // The next opening takes its pictures from the file cache.
  c.closeAction();
  c.open();
  w.settle();
  c.closeAction();
  keptPicturesHold(card::dwarfShop::DwarfShopController::kNpcFolder);
  keptPicturesHold(card::dwarfShop::DwarfShopController::kTitleFolder);
}

// The award box: part 1 the list, part 2 the claim, part 3 the profile.
void awards(World& w, const std::vector<std::string>& p, uint8_t) {
  w.server.script({{"do=GetUserSalary", {p[1]}}, {"do=AwardSalary", {p[2]}}, {"do=GetUserinfo", {p[3]}}}, p[7]);
  auto& c = card::award::AwardController::getInstance();
  c.showAward();
  w.settle();
  if (card::award::AwardView* v = c.view()) {
    c.getAction(v);
    w.settle();
    w.answerBoxes();
  }
  c.closeAction(c.view());
  purseHolds();
}

// The lobby at login, twice, as two starts: part 1 the profile (which
// opens the sign-in calendar and the award box's count), part 2 the
// month's awards, part 3 the background's address, part 4 the background
// picture, part 5 the thieves. The second start reads the kept background.
void lobby(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"do=GetUserinfo", {p[1]}},
                   {"do=GetLoginAwardType", {p[2]}},
                   {"do=GetMainBg", {p[3]}},
                   {"content/", {p[4]}},
                   {"do=GetThieves", {p[5]}}},
                  p[7]);
  auto& sign = card::sign::SignController::getInstance();
  sign.resetForTests();
  card::sign::SignController::hooks().deviceMonth = [choice] { return 1 + choice % 12; };
  auto& c = card::main::MainController::getInstance();
  for (int start = 0; start < 2; ++start) {
    c.init();
    w.settle();
    card::main::MainView* view = c.mainView.get();
    check(view != nullptr);
    if (platform::Bitmap* bg = view->mainBg(); bg && bg->bitmapData()) {
      check(bg->bitmapData()->width() <= int(ria::FileCache::MAX_PICTURE_SIDE));
      check(bg->bitmapData()->height() <= int(ria::FileCache::MAX_PICTURE_SIDE));
    }
    purseHolds();
  }
  sign.showCurrentSign();
  w.settle();
  sign.closeAction();
}

// A gift code: part 1 its answer.
void giftCode(World& w, const std::vector<std::string>& p, uint8_t) {
  w.server.script({{"do=GetActiveCodeReward", {p[1]}}}, p[7]);
  auto& c = card::menu::MenuController::getInstance();
  c.showUI();
  c.showUIAction(card::menu::MenuView::UI_ID_GSCODE);
  c.sendGSCodeAction("GIFT-1");
  w.settle();
  c.hideUI();
  purseHolds();
}

// The rating page: part 1 its address.
void rating(World& w, const std::vector<std::string>& p, uint8_t) {
  w.server.script({{"do=GetRatingUrl", {p[1]}}}, p[7]);
  card::social::RatingModel::getInstance().getUrlReq();
  w.settle();
  w.main->removeChildren();
}

// Friends: parts 1 to 4 the friend list, the suggestions, the requests
// received and a search; part 5 the energy sent and taken.
void friends(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"do=GetFriends", {p[1]}},
                   {"do=GetAddFriends", {p[2]}},
                   {"do=GetFriendApplys", {p[3]}},
                   {"do=SearchFriend", {p[4]}},
                   {"fenergy.php", {p[5]}}},
                  p[7]);
  auto& m = card::friends::FriendModel::getInstance();
  m.friendList.clear();
  m.sendCounter = 0;
  m.getFriendList();
  w.settle();
  check(m.sendCounter >= 0 && size_t(m.sendCounter) <= m.friendList.size());
  m.getApplyList();
  m.getApplyNotifyList();
  m.searchFriend("Maple");
  w.settle();
  if (!m.friendList.empty()) {
    const int64_t uid = m.friendList[choice % m.friendList.size()]->Uid;
    m.sendEnergy(uid, nullptr);
    m.getEnergy(uid, nullptr);
    w.settle();
  }
  purseHolds();
}

// The social gift lists: part 1 the help requests, part 2 the gifts,
// part 4 every friend's picture.
void socialGifts(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"content/", {p[4]}}}, p[4]);
  auto& c = card::social::SocialController::getInstance();
  c.responseFriendsHelpList(parsed(p[1]));
  w.settle();
  c.update();
  c.allSelectAction(0);
  c.responseCapacityController(parsed(p[2]));
  w.settle();
  c.update();
  if (choice & 1) c.allSelectAction(1);
  c.hideAction();
  w.settle();
}

// A welfare claim: part 1 the row, part 2 the claim's answer, part 3 the
// profile after it.
void welfare(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"do=GetWelfare", {p[2]}}, {"do=GetUserinfo", {p[3]}}}, p[7]);
  auto row = std::make_shared<Json>(parsed(p[1]));
  bool done = false;
  card::action::WelfareClaims::claim(
      row, choice & 1 ? card::action::ActionModel::LEVEL_WELFARE : card::action::ActionModel::PAY_WELFARE,
      [&done] { done = true; });
  w.settle();
  card::action::WelfareClaims::queueBanner(*row);
  purseHolds();
}

// The publishers' kits of the other editions: the application invoked with
// part 1 and part 2 as its arguments, part 1 as the address the web login
// reached, part 2 as a kit's status text, and the store receipt deposited;
// parts 3 and 4 answer the deposit and the server list the login asks for.
void editions(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"Deposit", {p[3]}}, {"mpassport", {p[4]}}}, p[4]);
  const std::string platformBefore = UrlConfig::platform;
  UrlConfig::platform = choice & 1 ? "IPAD_ZUVO" : "IOS_ZUVO";
  card::edition::EditionHooks::activated();
  card::edition::EditionHooks::invoked({p[1], p[2]});
  auto& tw = card::edition::ZuvoTwController::getInstance();
  auto& en = card::edition::ZuvoEnController::getInstance();
  tw.webLoginFinished(p[1]);
  w.settle();
  for (const char* code : {"loginSuccess", "ZUVOPHCHASESUCCESSFUL"}) {
    tw.onStatus(code, p[2]);
    en.onStatus(code, p[2]);
  }
  w.settle();
  tw.deposit("UkVDRUlQVA==", "t-1");
  en.deposit("UkVDRUlQVA==", "t-2");
  w.settle();
  card::edition::EditionHooks::deactivated("1.8.0");
  UrlConfig::platform = platformBefore;
}

// The menu's entries: parts 1 to 6 answer what the entry asks for.
void menu(World& w, const std::vector<std::string>& p, uint8_t choice) {
  w.server.script({{"game/", {p[1], p[2], p[3], p[4], p[5], p[6]}}}, p[7]);
  static const int kEntries[] = {card::menu::MenuView::UI_CARD_PIC,      card::menu::MenuView::UI_RUNE_PIC,
                                 card::menu::MenuView::UI_VS_RECORD,     card::menu::MenuView::UI_SYSTEM_SETTING,
                                 card::menu::MenuView::UI_UPDATE_RECORD, card::menu::MenuView::UI_HELP,
                                 card::menu::MenuView::UI_APPEAL,        card::menu::MenuView::UI_ARCHIEVEMENT};
  auto& c = card::menu::MenuController::getInstance();
  c.showUI();
  c.showUIAction(kEntries[choice % std::size(kEntries)]);
  w.settle();
  w.runtime->advance(500);
  w.settle();
  c.hideUI();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0 || size > 65536) return 0;
  std::vector<std::string> parts = fuzzsupport::splitParts(data, size, kParts);
  for (std::string& part : parts) part = world.withRoot(std::move(part));
  parts.resize(kParts);
  const uint8_t pick = parts[0].empty() ? 0 : static_cast<uint8_t>(parts[0][0]);
  const uint8_t choice = pick / 16;
  fuzzsupport::startingProfile();

  switch (pick % 16) {
    case 0:
      worship(world, parts, choice);
      break;
    case 1:
      betting(world, parts, choice);
      break;
    case 2:
      dwarfShop(world, parts, choice);
      break;
    case 3:
      awards(world, parts, choice);
      break;
    case 4:
      lobby(world, parts, choice);
      break;
    case 5:
      giftCode(world, parts, choice);
      break;
    case 6:
      rating(world, parts, choice);
      break;
    case 7:
      friends(world, parts, choice);
      break;
    case 8:
      socialGifts(world, parts, choice);
      break;
    case 9:
      welfare(world, parts, choice);
      break;
    case 10:
      editions(world, parts, choice);
      break;
    default:
      menu(world, parts, choice);
      break;
  }
  // Nothing carries over to the next input: the screens, the boxes, the
  // kept pictures.
  world.clear();
  std::error_code ec;
  std::filesystem::remove_all(ria::FileCache::getInstance().getPath() + "/" + ria::FileCache::FOLDER, ec);
  ria::ShareObjManager::getInstance().saveMainBgInfo("", 0);
  return 0;
}
