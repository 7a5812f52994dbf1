/*
 * Runs the lobby screen: the constructor puts buttons, avatar, award box, entrance list and
 * background into one layout, mostly hidden or locked, and later calls fill in profile, money,
 * countdowns and entrances. Taps bubble up to one click listener that picks the action by
 * display-object name, then either calls the view's own showUI method with an entrance number or
 * runs a hook. The hooks are one set shared by the process, and an empty one merely leaves a log
 * line. The background comes from a one-file disk cache or a download, whose record is written
 * only after the picture has been decoded and stored.
 */
#include "card/view/main/MainView.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "card/config/LanConfig.h"
#include "card/config/PageHosts.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/main/LobbyClip.h"
#include "card/res/main/MainUIMc.h"
#include "card/resource/ImageFactory.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/bottomBar/BottomBar.h"
#include "platform/app/Runtime.h"
#include "platform/core/Concat.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/net/UrlLoader.h"
#include "platform/time/Timer.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::main {

namespace {
constexpr const char* kLog = "main";

// The fixed event-entrance table: icon clip classes by row.
const char* const kActionClips[] = {"mc_Action_PVP",           "mc_Action_GVE",     "mc_Action_DWARF_SHOP",
                                    "mc_Action_FACTION_BATTLE", "mc_Action_COLLECT", "mc_Action_TEAMSERVER_BATTLE",
                                    "mc_Action_PEAK_WAR"};
// Bounds the row numbers taken by openActionEntrance and closeActionEntrance, so it has to equal
// the number of names in kActionClips. A row is an index into that table, and the same number goes
// to the actionEntrance hook.
constexpr int kActionRows = 7;

// Built on first call, so it is ready even when static initialisation in another source file asks
// for it first. It returns a reference to the single shared set, and changes made through it take
// effect at the next tap.
MainView::Hooks& hooks() {
  static MainView::Hooks h;
  return h;
}

// A feature this build has no screen for opens nothing; the log says so.
void run(const std::function<void()>& hook, const char* what) {
  if (hook) {
    hook();
    return;
  }
  platform::Log::debug(kLog, std::string(what) + " is not built yet; nothing opens");
}

bottomBar::BottomBar& bar() { return ria::Singleton::getInstance<bottomBar::BottomBar>(); }

// Pads to two places: 7 gives "07" and 12 gives "12".
std::string twoDigits(int64_t n) { return platform::concat(n < 10 ? "0" : "", std::to_string(n)); }

// The built-in background: a dark field with a lighter horizon.
std::shared_ptr<platform::BitmapData> defaultBackground() {
  // Each call paints a new picture. The lower field starts at y 380 and the band fills 370 to 380,
  // so the two meet without overlapping.
  auto picture = std::make_shared<platform::BitmapData>(960, 640, false, 0xff1c2a40u);
  picture->fillRect({0, 380, 960, 260}, 0xff2a3a28u);
  picture->fillRect({0, 370, 960, 10}, 0xff46583au);
  return picture;
}

// While a fight view exists the lobby ignores taps on its buttons and on the award box.
bool battleShown() { return static_cast<bool>(fight::FightController::getInstance().fightView); }

// The pixels an earlier version kept stand where the background's folder
// goes: they are removed, so the picture is fetched again and kept there.
void dropEarlierBg() {
  // Only a regular file is removed; a folder of that name, which is the cache in use now, is left
  // alone. The error_code overloads keep a failed file operation from throwing, and a failed
  // removal passes without a log line.
  const std::string path = ria::FileCache::getInstance().getFilePath(MainView::EARLIER_BG_FILE);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
  if (std::filesystem::remove(path, ec)) platform::Log::info(kLog, "the background kept as pixels was removed");
}
}  // namespace

// The id bgLoaded saves with a stored background. loadMainBg compares that id with the address it
// is given, so the kept file is reused only when the two are equal.
std::string MainView::url;

namespace {
using ListedHooks = MainView::Hooks;
// The constant exists for its initialiser, which registers the hook names during static
// initialisation. It passes the hooks function rather than an object, so the set need not exist
// beforehand.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "MainView", &hooks,
    {
        RIA_HOOK(ListedHooks, loginRewards),
        RIA_HOOK(ListedHooks, activities),
        RIA_HOOK(ListedHooks, worship),
        RIA_HOOK(ListedHooks, pendingRewards),
        RIA_HOOK(ListedHooks, actionEntrance),
        RIA_HOOK(ListedHooks, refreshWorldBoss),
        RIA_HOOK(ListedHooks, bossEndTime),
        RIA_HOOK(ListedHooks, bossDied),
        RIA_HOOK(ListedHooks, showInviteList),
    });
}  // namespace

// Replaces the whole set: a hook left empty in the argument is empty afterwards, even if it was
// set before.
void MainView::setHooks(Hooks h) { hooks() = std::move(h); }
MainView::Hooks& MainView::currentHooks() { return hooks(); }

// Children are found by name, and a name the layout lacks is mostly skipped, so that part of the
// screen simply stays without its behaviour. The names set here are the ones tapped() compares.
MainView::MainView() {
  setName("MainView");
  layout_ = addNew<MainUIMc>();
  auto gve = LobbyClip::gveButton();
  gve->setName("gve_mainBtn");
  gve->setVisible(false);
  gve_ = layout_->addChild(std::move(gve));
  auto bg = std::make_unique<platform::Bitmap>(defaultBackground());
  bg->setName("mc_mainBg");
  // Index 0 puts the background beneath everything else in the layout.
  mainBg_ = layout_->addChildAt(std::move(bg), 0);
  // One listener serves the whole screen: clicks on children bubble up to it, and tapped() finds
  // the button from the event's target.
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); },
      false, 0, this);

  // Stays hidden until showWorldBoss, which also treats a visible button as already refreshed.
  if (auto* boss = layout_->getChildByName("btn_worldBoss")) boss->setVisible(false);
  bar().setOptions({bottomBar::BottomBar::BTN_MENU, bottomBar::BottomBar::BTN_MALL,
                    bottomBar::BottomBar::BTN_CARD_GROUP, bottomBar::BottomBar::BTN_FRIEND});

  // The avatar: a 110 by 110 photo showing through a circle of radius 55.
  if (auto* card = dynamic_cast<platform::DisplayObjectContainer*>(layout_->getChildByName("mc_userIcon"))) {
    // Photo and circle share the card's coordinates: the photo's corner at (18, 32) plus the
    // radius 55 gives the centre (73, 87). Moving one means moving the other.
    auto icon = std::make_unique<platform::Bitmap>();
    icon->setName("headIcon");
    icon->setPosition(18, 32);
    headIcon_ = card->addChild(std::move(icon));
    auto layer = std::make_unique<platform::Shape>();
    layer->graphics().beginFill(0);
    layer->graphics().drawCircle(73, 87, 55);
    layer->graphics().endFill();
    layer_ = card->addChild(std::move(layer));
    headIcon_->setMask(layer_);
    // Blanks the texts the layout was drawn with, so none of them shows before setUserInfo fills
    // in the profile.
    for (const char* name : {"txt_level", "txt_nickName"})
      if (auto* t = dynamic_cast<platform::TextField*>(card->getChildByName(name))) t->setText("");
    auto reward = LobbyClip::loginRewardButton();
    reward->setName("btn_ls");
    reward->setPosition(10, 120);
    reward->setVisible(false);
    loginReward_ = card->addChild(std::move(reward));
  }

  auto box = LobbyClip::awardBox();
  box->setName("mc_Salary");
  box->setPosition(645, 360);
  box->setVisible(false);
  salary_ = layout_->addChild(std::move(box));
  // The box has its own listener, because a tap must first play the effect.
  salary_->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        // Keeps the tap from bubbling on to the screen's general click listener.
        e.stopPropagation();
        if (battleShown()) return;
        // The box opens with its effect; the list follows when the effect ends.
        salary_->setVisible(false);
        // The box stays hidden while the effect plays, so a second tap cannot start another effect
        // and timer.
        auto effect = LobbyClip::awardBoxEffect();
        effect->setPosition(700, 420);
        // The view owns the effect as a child; the weak reference lets the timer's handler find
        // out whether it still exists before removing it.
        platform::WeakRef<LobbyClip> shown(addChild(std::move(effect)));
        // Held in a member because the timer has to outlive this handler.
        effectTimer_ = std::make_unique<platform::Timer>(600, 1);
        effectTimer_->addEventListener(platform::TimerEvent::TIMER_COMPLETE, [this, shown](platform::Event&) {
          if (LobbyClip* done = shown.get())
            if (done->parent()) done->parent()->removeChild(done);
          salary_->setVisible(true);
          run(hooks().pendingRewards, "the pending-reward list");
        });
        effectTimer_->start();
      },
      false, 0, this);

  for (const char* name : {"btn_thief", "btn_dwarfShop", "btn_testFight", "txt_url"})
    if (auto* b = layout_->getChildByName(name)) b->setVisible(false);
  // These start locked: the black filter is itself the lock that isLocked reads, and setUserInfo
  // lifts it once the player's level is known.
  for (const char* name : {"btn_arena", "btn_enhance", "btn_temple"})
    if (auto* b = layout_->getChildByName(name)) util::BitmapClip::setBlackFilters(*b);

  auto invite = LobbyClip::inviteButton();
  invite->setName("btnInviteAttension");
  // Stands 10 to the left of the award box and is centred on its height, so the box must be placed
  // first. With a box 80 high at (645, 360) and a button of 60 by 40, it lands at (575, 380).
  invite->setPosition(salary_->x() - 10 - invite->width(), salary_->y() + salary_->height() / 2 - invite->height() / 2);
  invite->setVisible(false);
  invite_ = layout_->addChild(std::move(invite));

  auto list = std::make_unique<util::VerticalAchSlide>(250, 300);
  list->setName("actionList");
  list->setPosition(10, 180);
  actionList_ = addChild(std::move(list));
  // The list reports its own click event with the object tapped, and actionTapped works out the
  // entrance from that.
  actionList_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        if (auto* slide = dynamic_cast<util::SlideEvent*>(&e)) actionTapped(slide->clickTarget);
      },
      false, 0, this);

  if (auto* worship = layout_->getChildByName("btn_worship")) worship->setVisible(true);
}

// The loader's handlers capture this view, so a running download is closed before the view goes.
MainView::~MainView() { clearLoader(); }

// Clip class names in the order of the list, the entrance opened last coming first.
std::vector<std::string> MainView::actionEntranceList() const {
  std::vector<std::string> names;
  for (int row : shownRows_) names.emplace_back(kActionClips[row]);
  return names;
}

// Shows the profile held by UserInfo; call it again after the level, name or portrait changes,
// since nothing here watches the model.
void MainView::setUserInfo() {
  user::UserInfo& model = user::UserInfo::getInstance();
  const user::UserInfoVo& profile = model.userInfoVo;
  if (auto* card = dynamic_cast<platform::DisplayObjectContainer*>(layout_->getChildByName("mc_userIcon"))) {
    util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(card->getChildByName("txt_level")),
                                   std::to_string(profile.Level), config::LanConfig::FONT_NUM);
    util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(card->getChildByName("txt_nickName")),
                                   profile.NickName, config::LanConfig::FONT_MB);
  }
  model.setUserEnergy(profile.Energy, profile.EnergyMax);
  setHeadIcon(resource::ImageFactory::getInstance().getCardBitmapData(profile.portraitCardId(),
                                                                      resource::ImageFactory::PHOTO));
  updateCoin();
  const struct {
    const char* name;
    int level;
  } locks[] = {{"btn_enhance", ENHANCE_OPEN_LEVEL}, {"btn_arena", ARENA_OPEN_LEVEL}, {"btn_temple", TEMPLE_OPEN_LEVEL}};
  // A level equal to the threshold already opens the button. Clearing the filters is what unlocks
  // it, so any other filter put on one of these three would make tapped() treat it as locked.
  for (const auto& lock : locks) {
    platform::DisplayObject* b = layout_->getChildByName(lock.name);
    if (!b) continue;
    if (profile.Level >= lock.level)
      b->setFilters({});
    else
      util::BitmapClip::setBlackFilters(*b);
  }
}

// The icon is missing when the layout has no mc_userIcon, and the call then does nothing.
void MainView::setHeadIcon(std::shared_ptr<platform::BitmapData> picture) {
  if (headIcon_) headIcon_->setBitmapData(std::move(picture));
}

// Lays the row out from left to right, each position resting on the width before it, so the order
// of the steps matters. With the diamond text at x 100 and 40 wide, the field becomes 50 wide and
// the gold icon goes to 160; an icon 30 wide puts the gold text at 200.
void MainView::updateCoin() {
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  auto* diamond = dynamic_cast<platform::TextField*>(layout_->getChildByName("txt_diamond"));
  auto* gold = dynamic_cast<platform::TextField*>(layout_->getChildByName("txt_gold"));
  platform::DisplayObject* goldIcon = layout_->getChildByName("mc_gold");
  if (!diamond || !gold || !goldIcon) return;
  const std::string cash = std::to_string(profile.Cash);
  const std::string coins = std::to_string(profile.Coins);
  diamond->setText(cash);
  util::FontUtil::setEmbeddedFons(diamond, cash, config::LanConfig::FONT_MB);
  gold->setText(coins);
  util::FontUtil::setEmbeddedFons(gold, coins, config::LanConfig::FONT_MB);
  diamond->setWidth(diamond->textWidth() + 10);
  goldIcon->setX(diamond->x() + diamond->width() + 10);
  gold->setX(goldIcon->x() + goldIcon->width() + 10);
  gold->setWidth(gold->textWidth() + 10);
}

void MainView::setFriendNew(bool on) { bar().setFriendNew(on); }
void MainView::setNewMail(bool on) { bar().setNewMail(on); }
void MainView::setNewGoods(bool on) { bar().setNewGoods(on); }

// Rows out of range or already open are ignored, so repeated calls are harmless. A new row goes to
// the front: opening 0 and then 4 gives the order 4, 0.
void MainView::openActionEntrance(int index) {
  if (index < 0 || index >= kActionRows) return;
  if (std::find(shownRows_.begin(), shownRows_.end(), index) != shownRows_.end()) return;
  shownRows_.insert(shownRows_.begin(), index);
  rebuildActionList();
}

void MainView::closeActionEntrance(int index) {
  if (index < 0 || index >= kActionRows) return;
  auto it = std::find(shownRows_.begin(), shownRows_.end(), index);
  if (it == shownRows_.end()) return;
  shownRows_.erase(it);
  rebuildActionList();
}

// Discards the old icons and makes new ones from shownRows_. Anything drawCountdown wrote on the
// old icons goes with them and is drawn again at the next countdown update.
void MainView::rebuildActionList() {
  actionList_->dispose();
  std::vector<util::SlideDatum> data(shownRows_.begin(), shownRows_.end());
  actionList_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        // The datum must hold exactly an int, as put in from shownRows_; any_cast throws on
        // another type.
        return LobbyClip::actionIcon(kActionClips[std::any_cast<int>(d)]);
      },
      nullptr, 3, 5, 0, 0);
}

void MainView::update() {
  if (actionList_) actionList_->update();
}

// Climbs from the tapped object to the list, because the tap may land on a part inside an icon.
// The first object whose class name belongs to an open row decides the entrance.
void MainView::actionTapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != actionList_; o = o->parent()) {
    const std::string clip = o->className();
    for (int row : std::vector<int>(shownRows_)) {
      if (clip != kActionClips[row]) continue;
      if (hooks().actionEntrance)
        hooks().actionEntrance(row);
      else
        platform::Log::debug(kLog, "event entrance " + clip + " is not built yet; nothing opens");
      return;
    }
  }
}

// Gives the time within a day, fractions dropped: 3725 seconds become "01h:02m:05s". Whole days
// vanish in the modulo, so callers use it only below one day.
std::string MainView::shortForm(double s) {
  const auto total = static_cast<int64_t>(std::floor(s));
  return twoDigits((total / 3600) % 24) + "h:" + twoDigits((total / 60) % 60) + "m:" + twoDigits(total % 60) + "s";
}

// Counts the day already begun: 90000 seconds are one full day and a bit, shown as 2.
std::string MainView::longForm(double s) {
  const auto days = static_cast<int64_t>(std::floor(s / 3600 / 24));
  return config::LanConfig::get("countDown") + std::to_string(days + 1) + " " + config::LanConfig::get("day");
}

// Writes only on icons now in the list, so a closed entrance is passed over. The crossServer flag
// gives NaN, -1 and 0 meanings of their own; without it 0 and -1 are formatted as ordinary times.
void MainView::drawCountdown(const char* clipClass, const char* timer, double s, bool crossServer) {
  for (platform::DisplayObject* item : actionList_->currentItems) {
    auto* icon = dynamic_cast<LobbyClip*>(item);
    if (!icon || std::string(icon->className()) != clipClass) continue;
    icon->setMouseChildren(false);
    auto* text = dynamic_cast<platform::TextField*>(icon->getChildByName(timer));
    if (!text) continue;
    std::string shown;
    uint32_t colour;
    std::string font;
    // NaN and -1 leave the text empty. These cases must come before the day test, which would take
    // -1 and 0 for times under a day.
    if (crossServer && (std::isnan(s) || s == -1)) {
      colour = 0xFFFF00;
      font = config::LanConfig::FONT_NUM;
    } else if (crossServer && s == 0) {
      shown = config::LanConfig::get("teamServerBattleFightStart");
      colour = 0xFFFF00;
      font = config::LanConfig::FONT_MB;
    } else if (std::floor(s / 3600 / 24) <= 0) {
      shown = shortForm(s);
      colour = 0xFF0000;
      font = config::LanConfig::FONT_NUM;
    } else {
      shown = longForm(s);
      colour = 0xFFFFFF;
      font = config::LanConfig::FONT_MB;
    }
    // Only the colour is changed; the field's other format settings are read and put back as they
    // were.
    platform::TextFormat format = text->defaultTextFormat();
    format.color = colour;
    text->setDefaultTextFormat(format);
    util::ExtraTools::setTextField(text, shown, font);
  }
}

void MainView::updatePvpTime(double s) { drawCountdown("mc_Action_PVP", "txt_gveTimer", s, false); }

// Keeps two places in step: the text on the separate GVE button and the matching icon in the
// entrance list.
void MainView::updateGveTime(double s) {
  if (auto* t = dynamic_cast<platform::TextField*>(gve_->getChildByName("txt_gveTimer")))
    t->setText(std::floor(s / 3600 / 24) <= 0 ? shortForm(s) : longForm(s));
  drawCountdown("mc_Action_GVE", "txt_gveTimer", s, false);
}

void MainView::updateTeamServerBattleTime(double s) {
  drawCountdown("mc_Action_TEAMSERVER_BATTLE", "txt_teamServerBattleTimer", s, true);
}

// Walks from the tapped object up to this view, so a tap on a button's inner part still counts as
// the button. The first known name ends the walk.
void MainView::tapped(platform::DisplayObject* target) {
  if (battleShown()) return;
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string name = o->name();
    auto showUI = [this](int entrance) { callMethod("showUI", entrance); };
    // A locked button answers with a tip about the level it needs instead of opening its screen.
    auto locked = [&](int entrance, const char* tip) {
      if (isLocked(*o))
        dialog::DialogController::getInstance().showInfo(config::LanConfig::get(tip));
      else
        showUI(entrance);
    };
    if (name == "btn_ls") return run(hooks().loginRewards, "the login-reward page");
    if (name == "btn_map") return showUI(ENTRANCE_MAP);
    if (name == "btn_enhance") return locked(ENTRANCE_ENHANCE, "openStrengthByLevel");
    if (name == "btn_arena") return locked(ENTRANCE_ARENA, "openArenaByLevel");
    if (name == "btn_temple") return locked(ENTRANCE_TEMPLE, "openTempleByLevel");
    if (name == "btn_thief") return showUI(ENTRANCE_THIEF);
    if (name == "btn_action") return run(hooks().activities, "the activities panel");
    if (name == "btn_reward") return showUI(ENTRANCE_REWARD);
    if (name == "btn_dungeons") return showUI(ENTERANCE_DUNGEONS);
    // The name is recognised only to end the walk; the tap opens nothing.
    if (name == "btn_peakArena") return;
    if (name == "btn_worship") return run(hooks().worship, "the worship screen");
    if (name == "btnInviteAttension") return run(hooks().showInviteList, "the duel-invitation list");
    if (name == "btn_worldBoss") return showUI(ENTERANCE_WORLDBOSS);
  }
}

// The filters carry the lock state; there is no separate flag to keep in step.
bool MainView::isLocked(const platform::DisplayObject& button) { return !button.filters().empty(); }

void MainView::showSalary() { salary_->setVisible(true); }
void MainView::hideSalary() { salary_->setVisible(false); }

// The refresh hook runs only when the button goes from hidden to visible, so repeated calls do not
// ask again.
void MainView::showWorldBoss() {
  platform::DisplayObject* boss = layout_->getChildByName("btn_worldBoss");
  if (!boss || boss->visible()) return;
  boss->setVisible(true);
  run(hooks().refreshWorldBoss, "the world-boss state");
}

// A request, not an order: the button stays while time is left and the boss lives. Without a
// bossEndTime hook the time counts as 0 and the button is hidden.
void MainView::hideWorldBoss() {
  platform::DisplayObject* boss = layout_->getChildByName("btn_worldBoss");
  if (!boss) return;
  const double left = hooks().bossEndTime ? hooks().bossEndTime() : 0;
  const bool died = hooks().bossDied && hooks().bossDied();
  if (left == 0 || died) boss->setVisible(false);
}

void MainView::openInviteAttension() { invite_->setVisible(true); }
void MainView::closeInviteAttension() { invite_->setVisible(false); }

void MainView::showDefaultBg() { showBg(defaultBackground()); }

void MainView::showBg(std::shared_ptr<platform::BitmapData> picture) { mainBg_->setBitmapData(std::move(picture)); }

// Built once, at first use. With one file allowed, the folder's total limit equals the limit of a
// single file.
const ria::PictureCache::Folder& MainView::bgFolder() {
  static const ria::PictureCache::Folder f = [] {
    ria::PictureCache::Folder folder;
    folder.name = BG_FOLDER;
    folder.maxSide = ria::FileCache::MAX_PICTURE_SIDE;
    folder.maxFolderBytes = folder.maxFileBytes;
    folder.maxFiles = 1;
    return folder;
  }();
  return f;
}

// Tries the kept file first and downloads only when it cannot be used. Reuse needs a non-empty id
// equal to the address and a file of exactly the recorded size, so a file cut short is not shown.
void MainView::loadMainBg(const std::string& address) {
  dropEarlierBg();
  ria::ShareObjManager& store = ria::ShareObjManager::getInstance();
  if (const platform::Json* record = store.loadMainBgInfo(); record && record->is_object()) {
    // A record lacking either field falls back to an empty id or size 0, and an empty id never
    // matches.
    const std::string id = platform::toText(record->value("id", platform::Json("")));
    const auto size = static_cast<uint64_t>(platform::toNumber(record->value("size", platform::Json(0))));
    if (!id.empty() && id == address) {
      // A kept file that does not decode is removed by the read: fetched again.
      if (auto kept = ria::PictureCache::fileSize(bgFolder(), BG_FILE); kept && *kept == size) {
        if (auto picture = ria::PictureCache::read(bgFolder(), BG_FILE)) {
          showBg(std::move(picture));
          return;
        }
      }
    }
  }
  // The address comes from an answer: a refused one fetches nothing and
  // the background shown stays.
  if (std::string why; !config::PageHosts::pictureAllowed(address, why)) {
    platform::Log::warn(kLog, "the lobby background was not fetched: " + why);
    return;
  }
  // Drops a download still under way, so at most one can deliver a background.
  clearLoader();
  loader_ = std::make_unique<platform::UrlLoader>();
  loader_->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { bgLoaded(); });
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader_->addEventListener(type, [this](platform::Event&) { bgFailed(); });
  // A download past the cap is ended at once rather than held whole.
  ria::PictureCache::capDownload(*loader_, bgFolder(), [this] { bgFailed(); });
  loader_->load(platform::HttpRequest::get(address));
  // Until the download is saved, no record may match.
  store.saveMainBgInfo("", 0);
}

// Harmless when no download exists, which lets bgFailed call it after bgLoaded already has.
void MainView::clearLoader() {
  if (!loader_) return;
  loader_->close();
  // The loader may be the one announcing its end: it goes after the frame.
  if (platform::Runtime* rt = platform::Runtime::currentOrNull())
    rt->releaseLater(std::shared_ptr<platform::UrlLoader>(std::move(loader_)));
  // Does nothing once the loader was handed to the runtime; with no runtime, the loader is
  // destroyed here.
  loader_.reset();
}

void MainView::bgLoaded() {
  // The bytes are copied out first, because clearLoader gives the loader away.
  const std::string file = loader_ ? loader_->data() : std::string();
  clearLoader();
  auto picture = ria::PictureCache::decode(bgFolder(), BG_FILE, file);
  if (!picture) {
    platform::Log::warn(kLog, "the background download is no picture within its bounds");
    bgFailed();
    return;
  }
  // The picture shows even if storing it fails. The record then stays empty, as loadMainBg left
  // it, and the next call downloads again.
  showBg(picture);
  // The file as it came, not its pixels: a background of a few hundred
  // kilobytes would otherwise take megabytes on the device.
  if (ria::PictureCache::store(bgFolder(), BG_FILE, file))
    ria::ShareObjManager::getInstance().saveMainBgInfo(url, static_cast<uint32_t>(file.size()));
}

// Shared end for network errors, oversized downloads and undecodable files: the built-in picture
// replaces the one shown, and the emptied record makes the next loadMainBg fetch again.
void MainView::bgFailed() {
  showDefaultBg();
  clearLoader();
  ria::ShareObjManager::getInstance().saveMainBgInfo("", 0);
}

}  // namespace card::main
