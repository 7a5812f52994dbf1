#include "card/view/factionBattle/FactionPlayerBanner.h"

#include <nlohmann/json.hpp>

#include "card/res/arena/ArenaClips.h"
#include "card/resource/ImageFactory.h"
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
  addChild(std::move(row));
  setMouseChildren(false);
}

void FactionPlayerBanner::update(const platform::Json& vo) {
  auto* row = dynamic_cast<platform::Sprite*>(getChildAt(0));
  auto set = [row](const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<platform::TextField*>(row->getChildByName(name))) t->setText(text);
  };
  set("txt_rank", platform::toText(member(vo, "Rank")));
  set("txt_name", platform::toText(member(vo, "NickName")));
  const int faction = platform::toInt32(member(vo, "ForceId"));
  set("txt_extra", "LEVEL." + platform::toText(member(vo, "Level")) +
                       (faction > 0 ? "   Faction " + std::to_string(faction) : std::string()));
  set("txt_point", platform::toText(member(vo, "Point")));
  int32_t avatar = platform::toInt32(member(vo, "Avatar"));
  if (avatar == 0)
    avatar = platform::toInt32(member(vo, "Sex")) == 0 ? resource::ImageFactory::MALE_PORTRAIT
                                                       : resource::ImageFactory::FEMALE_PORTRAIT;
  auto picture = resource::ImageFactory::getInstance().getCardBitmapData(avatar, resource::ImageFactory::PHOTO);
  head_->setBitmapData(picture);
  if (picture && picture->width() > 0) head_->setScale(kHead / picture->width());
}

void FactionPlayerBanner::dispose() {
  if (head_) head_->setBitmapData(nullptr);
}

}  // namespace card::factionBattle
