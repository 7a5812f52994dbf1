/*
 * Turns an award's type and value into what the player sees: a label and picture for a board seat,
 * or a name and colour for a result row. Two range checks decide whether a pair lies inside the
 * fixed tables, and the tables are indexed only after such a check. Runes and cards take their
 * names from VoFactory records instead. Whatever matches nothing ends in one shared unknown text
 * or picture.
 */
#include "card/view/muse/MuseAwards.h"

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"

namespace card::muse {

using config::LanConfig;

namespace {

// Indexed by value minus BLUE_FRAGMENT, so the keys and the pictures must both keep the order of
// the fragment codes.
constexpr const char* kFragmentKeys[] = {"蓝色碎片", "紫色碎片", "金色碎片"};
constexpr const char* kFragmentPictures[] = {"item_museBlueFragment", "item_musePurpleFragment",
                                             "item_museGoldFragment"};
constexpr const char* kGrayKeys[] = {"破碎的符文", "遗失的符文", "奇怪的符文", "断裂的符文", "孩子的涂鸦"};
constexpr const char* kGrayPictures[] = {"item_museRuneCrush", "item_museRuneLost", "item_museRuneTxt",
                                         "item_museRuneBroke", "item_museRuneChild"};
// What stands for an award the tables do not know.
constexpr const char* kUnknownKey = "museUnknownAward";
constexpr const char* kUnknownPicture = "item_museUnknown";

bool isFragment(int type, int value) {
  return type == MuseAwards::FRAGMENT && value >= MuseAwards::BLUE_FRAGMENT && value <= MuseAwards::GOLD_FRAGMENT;
}
bool isGray(int type, int value) {
  return type == MuseAwards::GRAY_RUNE && value >= MuseAwards::CRUSH_RUNE && value <= MuseAwards::SCRAWL_RUNE;
}

// Names are drawn in their star colour; white stars would vanish on the
// light list, so they are black.
uint32_t starColour(int color) {
  // Colours from 2 to the table's end use COLOR; 0, 1, negatives and anything past the end give
  // black, which keeps the index below in range.
  if (color <= 1 || color >= int(card::ItemManager::COLOR.size())) return MuseAwards::kBlack;
  return card::ItemManager::COLOR[size_t(color)];
}

}  // namespace

// Subtracting the first code gives the table position: a purple fragment, value 4, reads
// kFragmentKeys[4 - 3], the second key. An empty result makes boardLabel take the unknown key.
std::string MuseAwards::nameKey(int type, int value) {
  if (isFragment(type, value)) return kFragmentKeys[value - BLUE_FRAGMENT];
  if (isGray(type, value)) return kGrayKeys[value - CRUSH_RUNE];
  return {};
}

std::string MuseAwards::boardLabel(int type, int value) {
  // A rune without a name in the static data shows as unknown, not blank.
  if (type == RUNE)
    if (auto rune = factory::VoFactory::getRuneVo(value); rune && !rune->RuneName.empty()) return rune->RuneName;
  // A rune that was not found above gets an empty key here, since nameKey covers just fragments
  // and gray runes.
  const std::string key = nameKey(type, value);
  return LanConfig::get(key.empty() ? kUnknownKey : key);
}

std::string MuseAwards::boardPicture(int type, int value) {
  if (isFragment(type, value)) return kFragmentPictures[value - BLUE_FRAGMENT];
  if (isGray(type, value)) return kGrayPictures[value - CRUSH_RUNE];
  return kUnknownPicture;
}

MuseAwards::Name MuseAwards::resultName(int type, int value) {
  switch (type) {
    case FRAGMENT:
      // The fragment's value, 3 to 5, doubles as its index into COLOR.
      if (isFragment(type, value)) return {LanConfig::get(nameKey(type, value)), card::ItemManager::COLOR[size_t(value)]};
      break;
    case RUNE:
      if (auto rune = factory::VoFactory::getRuneVo(value); rune && !rune->RuneName.empty())
        return {rune->RuneName, starColour(rune->Color)};
      break;
    case GRAY_RUNE:
      if (isGray(type, value)) return {LanConfig::get(nameKey(type, value)), kBlack};
      break;
    case GOLD:
      return {LanConfig::get("dungeonAward1"), kDarkRed};
    case EXP:
      return {"EXP", kDarkRed};
    case ANGER:
      return {LanConfig::get("dungeonAnger"), kDarkRed};
    case CARD:
    case CHIPS:
      if (auto c = factory::VoFactory::getInstance().getCardVo(value); c && !c->CardName.empty()) {
        const std::string name =
            type == CARD ? c->CardName : LanConfig::replace(LanConfig::get("cardFragment"), c->CardName);
        return {name, starColour(c->Color)};
      }
      break;
    default:
      break;
  }
  // Cases whose check or lookup failed break out of the switch and end here.
  return {LanConfig::get(kUnknownKey), kBlack};
}

}  // namespace card::muse
