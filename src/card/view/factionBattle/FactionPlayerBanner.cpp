#include "card/view/factionBattle/FactionPlayerBanner.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/res/arena/ArenaClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::factionBattle {

using platform::member;

namespace {
constexpr double kHead = 72;
}

FactionPlayerBanner::FactionPlayerBanner() {
  setName("FactionPlayerBanner");
  auto row = res::ArenaClips::rankingRow("mc_FactionPlayerBanner");
  // The head picture stands between the rank and the name.
  for (const char* name : {"txt_name", "txt_extra"})
    if (auto* t = row->getChildByName(name)) t->setX(t->x() + kHead + 12);
  head_ = row->addChild(std::make_unique<platform::Bitmap>());
  head_->setPosition(140, 12);
  head_->setSmoothing(true);
  // The captions are set once: a row made before the battle type changes
  // keeps its own.
  const int fightType = FactionBattleController::getInstance().fightType;
  const struct {
    const char* name;
    double x, y, width;
    std::string key;
  } captions[] = {{"txt_rankTitle", 20, 4, 110, "rank"},
                  {"txt_scoreDes", 470, 4, 220, scoreCaptionKey(fightType)},
                  {"txt_factionDes", 470, 70, 220, "factionName"}};
  for (const auto& c : captions) {
    auto* t = row->addChild(res::ArenaClips::text(c.name, c.x, c.y, c.width, 22, 15, 0xA8B4C0));
    util::ExtraTools::setTextField(t, config::LanConfig::get(c.key), config::LanConfig::FONT_MB);
  }
  addChild(std::move(row));
  setMouseChildren(false);
}

void FactionPlayerBanner::update(const platform::Json& vo) {
  auto* row = dynamic_cast<platform::Sprite*>(getChildAt(0));
  auto set = [row](const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<platform::TextField*>(row->getChildByName(name))) t->setText(text);
  };
  // The rank lists name their fields in lower case (the cross-server
  // battle's always); the faction battle's older answers capitalise them.
  auto read = [&vo](const char* lower, const char* upper) {
    const platform::Json& v = member(vo, lower).is_null() ? member(vo, upper) : member(vo, lower);
    return v.is_null() ? std::string() : platform::toText(v);
  };
  set("txt_rank", read("rank", "Rank"));
  set("txt_name", read("nickName", "NickName"));
  const int faction = platform::toInt32(member(vo, "ForceId"));
  std::string camp = read("camp", "Camp");
  if (camp.empty() && faction > 0) camp = "Faction " + std::to_string(faction);
  set("txt_extra", "LEVEL." + read("level", "Level") + (camp.empty() ? std::string() : "   " + camp));
  set("txt_point", read("point", "Point"));
  setHeadIcon(portraitCard(vo));
}

std::string FactionPlayerBanner::scoreCaptionKey(int fightType) {
  return fightType == FactionBattleController::BATTLE_TYPE_FACTION ? "factionScore" : "crystal";
}

int32_t FactionPlayerBanner::portraitCard(const platform::Json& vo) {
  // The rank lists name the fields in lower case; older answers capitalise
  // them.
  auto field = [&vo](const char* lower, const char* upper) -> const platform::Json& {
    const platform::Json& v = member(vo, lower);
    return v.is_null() ? member(vo, upper) : v;
  };
  const platform::Json& avatar = field("avatar", "Avatar");
  int64_t id = 0;
  if (avatar.is_number()) {
    id = platform::toInt(avatar);
  } else {
    // Only the digits it starts with, so "2345_1" is card 2345 and a text
    // without leading digits (or too long a number) no card at all.
    const std::string text = platform::toText(avatar);
    for (size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && id <= INT32_MAX; ++i)
      id = id * 10 + (text[i] - '0');
  }
  if (id > 0 && id <= INT32_MAX) return static_cast<int32_t>(id);
  return platform::toInt32(field("sex", "Sex")) == 0 ? resource::ImageFactory::MALE_PORTRAIT
                                                     : resource::ImageFactory::FEMALE_PORTRAIT;
}

void FactionPlayerBanner::setHeadIcon(int32_t cardId) {
  headId_ = cardId;
  auto picture = resource::ImageFactory::getInstance().getCardBitmapData(cardId, resource::ImageFactory::PHOTO);
  head_->setBitmapData(picture);
  if (picture && picture->width() > 0) head_->setScale(kHead / picture->width());
}

void FactionPlayerBanner::dispose() {
  if (head_) head_->setBitmapData(nullptr);
}

}  // namespace card::factionBattle
