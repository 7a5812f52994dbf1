#include "card/view/teamMaze/TeamRole.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/teamMaze/TeamMazeMapClips.h"
#include "card/util/FloatTips.h"
#include "card/view/teamMaze/TeamMazeMapView.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::teamMaze {

using platform::Json;

namespace {
TeamMazeMapController& controller() { return TeamMazeMapController::getInstance(); }
TeamMazeMapView* map() { return controller().teamMazeMapView(); }
constexpr uint32_t kGreen = 65280;
}  // namespace

TeamRole::TeamRole() {
  setName("TeamRole");
  auto clip = res::TeamMazeMapClips::teamRole();
  clip_ = addChild(std::move(clip));
  clip_->gotoAndStop(1);
  mc_self = clip_->getChildByName("mc_self");
  txt_Level = dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_Level"));
  txt_name = dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_name"));
  mc_bg = clip_->getChildByName("mc_bg");
  mc_Num = dynamic_cast<platform::MovieClip*>(clip_->getChildByName("mc_Num"));
  mc_chat = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_chat"));
  txt_chat = dynamic_cast<platform::TextField*>(mc_chat->getChildByName("txt_chat"));
  mc_Buff = dynamic_cast<platform::MovieClip*>(clip_->getChildByName("mc_Buff"));
  mc_self->setVisible(false);
  txt_Level->setVisible(false);
  txt_name->setVisible(false);
  mc_bg->setVisible(false);
  mc_Num->setVisible(false);
  mc_chat->setVisible(false);
  txt_chat->setText("");
  mc_Buff->stop();
  mc_Buff->setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void TeamRole::init(int cell, int kind, const Json& record) {
  _id = cell;
  _type = kind;
  _data = record.is_object() ? record : Json::object();
  auto labels = [&](const std::string& level, const std::string& name) {
    txt_Level->setText(level);
    txt_name->setText(name);
    txt_Level->setVisible(true);
    txt_name->setVisible(true);
    mc_bg->setVisible(true);
  };
  auto effect = [&](std::unique_ptr<platform::MovieClip> mc, double x, double y) {
    mc->setPosition(x, y);
    RoleEffect = clip_->addChild(std::move(mc));
  };
  int picture = 1;
  if (kind == 1) {
    // A figure outside the five gets the first one.
    const int lv = platform::toInt32(platform::member(_data, "AvatarLv"));
    picture = lv >= 1 && lv <= 5 ? lv : 1;
    labels(platform::toText(platform::member(_data, "Level")), platform::toText(platform::member(_data, "NickName")));
    Uid = platform::toText(platform::member(_data, "Uid"));
    setIsDie(platform::toFlag(platform::member(_data, "IsDie")));
    if (!Uid.empty() && Uid == user::UserInfo::getInstance().userInfoVo.Uid) {
      isSelf = true;
      mc_self->setVisible(true);
    }
  } else if (kind >= 2 && kind <= 4) {
    picture = kind + 4;
    static const double at[3][2] = {{16, 42}, {14, 44}, {21, 46}};
    effect(res::TeamMazeMapClips::chestEffect(), at[kind - 2][0] + 32, at[kind - 2][1] + 60);
  } else if (kind >= 5 && kind <= 8) {
    picture = kind == 5 ? 9 : kind == 8 ? 11 : 10;
    labels(platform::toText(platform::member(_data, "HeroLevel")), platform::toText(platform::member(_data, "NpcName")));
    if (kind == 8) effect(res::TeamMazeMapClips::bossEffect(), 51, 113);
  }
  if (!RoleEffect) {
    auto none = std::make_unique<platform::MovieClip>(1);
    none->setName("mc_noEffect");
    RoleEffect = clip_->addChild(std::move(none));
  }
  clip_->gotoAndStop(picture);
}

int TeamRole::picture() const { return clip_->currentFrame(); }

void TeamRole::setIsDie(bool v) {
  isDie_ = v;
  setAlpha(v ? 0.5 : 1);
}

void TeamRole::showChat(const std::string& text) {
  mc_chat->setX(x() < 0 ? -45 : -96.7);
  txt_chat->setText(text);
  mc_chat->setVisible(true);
  ++chatCount;
  platform::delayedCall(this, kChatMs / 1000, [this] { closeChat(); });
}

void TeamRole::closeChat() {
  --chatCount;
  if (chatCount < 1) {
    txt_chat->setText("");
    mc_chat->setVisible(false);
    chatCount = 0;
  }
}

void TeamRole::addCountDown(int s) {
  hideBuff();
  seconds = std::clamp(s, 1, 20);
  mc_Num->gotoAndStop(seconds);
  mc_Num->setVisible(true);
  isCount = true;
}

void TeamRole::minusCount() {
  --seconds;
  if (seconds < 1) {
    seconds = 0;
    mc_Num->setVisible(false);
    isCount = false;
    showFightExt();
  } else {
    mc_Num->gotoAndStop(std::min(seconds, 20));
    isCount = true;
  }
}

void TeamRole::setFightExt(const Json& outcome) {
  fightExtData = outcome.is_object() ? outcome : Json::object();
  haveFightExt = true;
}

void TeamRole::showFightExt() {
  if (!haveFightExt || isCount) return;
  if (isSelf && controller().onBattle) return;
  haveFightExt = false;
  TeamMazeMapView* view = map();
  if (platform::toFlag(platform::member(fightExtData, "IsDie"))) {
    setIsDie(true);
    return;
  }
  if (!view) return;
  const int npcSite = platform::toInt32(platform::member(fightExtData, "NpcSite"));
  view->addMoveRole(Uid, platform::toInt32(platform::member(fightExtData, "NewSite")));
  const Json& event = platform::member(fightExtData, "Event");
  if (event.is_object() && event.contains("Type")) {
    view->showBuff(npcSite, platform::toInt32(event["Type"]));
    platform::delayedCall(this, kBuffDelaySec, [this] { showBuff(); });
  } else {
    view->removeBoss(npcSite);
  }
}

void TeamRole::showBuff() {
  const Json& event = platform::member(fightExtData, "Event");
  const int type = platform::toInt32(platform::member(event, "Type"));
  const std::string name =
      controller().getRoleNameByUid(platform::toText(platform::member(fightExtData, "Uid")));
  const std::string key = type == 6 ? "$0获得杀气腾腾Buff。" : "$0获得气势如虹Buff。";
  mc_Buff->gotoAndStop(type == 6 ? 1 : 2);
  util::FloatTips::getInstance().showTips({{config::LanConfig::replace(config::LanConfig::get(key), name), kGreen}});
  mc_Buff->setVisible(true);
}

void TeamRole::hideBuff() {
  mc_Buff->stop();
  mc_Buff->setVisible(false);
}

void TeamRole::DropBuff(int buffType) {
  mc_self->setVisible(false);
  txt_Level->setVisible(false);
  txt_name->setVisible(false);
  mc_bg->setVisible(false);
  mc_Num->setVisible(false);
  closeChat();
  if (buffType == 6) clip_->gotoAndStop(13);
  if (buffType == 7) clip_->gotoAndStop(12);
  const int cell = _id;
  // The removal falls due with the token: a map closed or redrawn meanwhile
  // took the token, and the call with it.
  platform::delayedCall(this, kBuffDelaySec, [cell] {
    if (TeamMazeMapView* view = map()) view->removeBoss(cell);
  });
}

void TeamRole::playEffect() {
  if (RoleEffect) RoleEffect->play();
}

void TeamRole::stopEffect() {
  if (RoleEffect) RoleEffect->stop();
}

bool TeamRole::countdownShown() const { return mc_Num->visible(); }
int TeamRole::countdownShows() const { return mc_Num->currentFrame(); }
bool TeamRole::chatShown() const { return mc_chat->visible(); }
std::string TeamRole::chatText() const { return txt_chat->text(); }
double TeamRole::chatOffset() const { return mc_chat->x(); }
bool TeamRole::buffShown() const { return mc_Buff->visible(); }
int TeamRole::buffPicture() const { return mc_Buff->currentFrame(); }
bool TeamRole::effectPlaying() const { return RoleEffect && RoleEffect->isPlaying(); }

}  // namespace card::teamMaze
