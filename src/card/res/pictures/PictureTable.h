#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class BitmapData;
}

namespace card::res {

// What an embedded picture is drawn as. The variant of a table row picks
// among the look of a kind (a race, an element, a skill kind, a palette).
enum class Art {
  CardBack,       // the default card picture while the real one loads
  LockedAvatar,   // a race's silhouette for an avatar not unlocked; variant: race
  CardFrame,      // ornamented card border with name band and value plates; variant: race
  EvolvedFrame,   // the same, gilded, for evolved cards; variant: race
  PhotoFrame,     // square frame of photo-size cards; variant 1: evolved
  GoodsFrame,     // frame of goods and reward icons
  PortraitFrame,  // frame of a player's portrait
  RuneFrame,      // carved stone border of rune widgets
  RuneStone,      // the slab a rune picture is set into
  WaitBadge,      // the plate behind a card's wait figure
  SkillPanel,     // dark panel behind skill rows
  Star,
  Padlock,
  Tick,       // "in a deck" badge
  Hourglass,  // wait-time badge
  Chip,       // card fragment mark
  ChipVeil,   // the veil over the picture of a card fragment
  MagicChip,
  Item,         // variant 0: a treasure pouch, 1: a crystal
  EmptySlot,    // variant 0: card slot, 1: rune slot, 2: round slot
  LockedSlot,   // variants as EmptySlot
  SkillIcon,    // variant: skill kind 1 attack, 2 magic, 3 defence, 4 cure, 5 buff
  ElementIcon,  // variant: rune property 1 ground, 2 water, 3 wind, 4 fire
  RuneMask,     // a rune not owned yet; variant: property
  CardMask,     // a card not owned yet; variant: race
  HiddenMedal,  // an achievement not revealed yet
  Coin,         // variant 0: a coin, 1: a heap of coins
  MagicCoin,
  Gem,  // premium currency
  Experience,
  Energy,
  Point,  // event points
  Honour,
  Rage,
  Ticket,
  Banknote,  // real money
  Dollar,
  PrepaidCard,
  ChannelLogo,  // a payment channel's emblem; variant: the channel's number
  GoodsPack,    // a card pack of the shop; variant: the goods kind
  FactionTool,  // variant: the tool's number
  LegionBadge,  // a legion's heraldic badge; variant: the emblem's number, 1 to 50
  AttackLabel,  // a sword
  HealthLabel,  // a heart
  NewBadge,
  Arrow,  // variant 0 left, 1 up, 2 down, 3 right
  SelectedMark,
  Bar,  // the picker's selection bar
  Row,  // variant: 0 dark, 1 selected, 2 won, 3 lost, 4 achievement, 5 achieved, 6 shop, 7 shop selected
  Button,
  Panel,
  Backdrop,
  TitlePlate,  // variant 0: cards, 1: runes
  Figure,      // a story character
  RuneShard,       // a meditation fragment; variant: colour 3 blue, 4 purple, 5 gold
  GrayRune,        // a spent rune; variant 1 crushed, 2 lost, 3 strange, 4 broken, 5 a child's scrawl
  Master,          // a meditating master of the temple; variant: 1 to 4
  MagicCardPiece,  // one ninth of the magic card; variant: 1 to 9, row by row
  Digit,       // the character of `text`: the one kind that is a text
};

struct PictureSpec {
  PictureSpec(std::string n, int w, int h, Art a, int v = 0, std::string t = {})
      : name(std::move(n)), width(w), height(h), art(a), variant(v), text(std::move(t)) {}

  std::string name;
  int width = 0;
  int height = 0;
  Art art = Art::Panel;
  int variant = 0;
  std::string text;
};

// Every embedded picture by name: its size and what it shows. A new
// picture is one more row here (and, for a new kind, a painter in
// PictureArt).
const std::vector<PictureSpec>& pictureTable();
const PictureSpec* findPicture(const std::string& name);

// Draws a row of the table at its size.
std::shared_ptr<platform::BitmapData> drawPicture(const PictureSpec& spec);
// A plain plate of that size with nothing on it: what a name without a
// drawing shows.
std::shared_ptr<platform::BitmapData> neutralPlate(int width, int height);

inline bool isTextArt(Art art) { return art == Art::Digit; }

}  // namespace card::res
