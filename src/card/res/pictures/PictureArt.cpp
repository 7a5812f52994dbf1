/*
 * Turns a PictureSpec into a finished bitmap on a transparent ground. Text pictures are laid out
 * in a text field and drawn from a sprite, locked avatars try a built-in silhouette first, and the
 * rest goes through a painter to the routine chosen by the spec's art value. A plain plate stands
 * in where no routine matches, and callers can also ask for that plate directly by size.
 */
#include "card/res/pictures/PictureArt.h"

#include <algorithm>

#include "card/res/pictures/AvatarSilhouettes.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// Digits are the pictures that are texts: the character in a bold face,
// gold, as the figures of the widgets expect it.
std::shared_ptr<platform::BitmapData> drawDigit(const PictureSpec& s) {
  platform::Sprite art;
  auto* text = art.addNew<platform::TextField>();
  // The letter size follows the picture height: a height of 40 gives a size of 28.
  platform::TextFormat format("_sans", s.height * 0.7, 0xF8D048);
  format.bold = true;
  format.align = platform::TextFormatAlign::Center;
  text->setDefaultTextFormat(format);
  // Centre alignment works within the field's width, so the field has to be as wide as the
  // picture.
  text->setWidth(s.width);
  text->setHeight(s.height);
  text->setText(s.text);
  // Centres the text vertically, which needs the text and format set first because the height is
  // measured here. With a height of 40 and a text height of 30, y is 3; text too tall for the
  // picture starts at 0 and does not move above the top edge.
  text->setY(std::max(0.0, (s.height - text->textHeight() - 4) / 2));
  auto picture = platform::BitmapData::create(s.width, s.height, true, 0);
  picture->draw(art);
  return picture;
}

// Every case returns, so the line after the switch is reached only by an art value without a case.
// A new kind of picture needs its case here, or it comes out as the plain plate.
void paint(platform::Painter& p, const PictureSpec& s) {
  using namespace art;
  switch (s.art) {
    case Art::CardBack:
      return cardBack(p, s);
    // Reached when AvatarSilhouettes had no picture for the variant.
    case Art::LockedAvatar:
      return lockedAvatar(p, s);
    case Art::CardFrame:
      return cardFrame(p, s, false);
    // Shares its routine with the ordinary card frame; the flag alone tells them apart.
    case Art::EvolvedFrame:
      return cardFrame(p, s, true);
    case Art::PhotoFrame:
      return photoFrame(p, s);
    case Art::GoodsFrame:
      return goodsFrame(p, s);
    case Art::PortraitFrame:
      return portraitFrame(p, s);
    case Art::RuneFrame:
      return runeFrame(p, s);
    case Art::RuneStone:
      return runeStone(p, s);
    case Art::WaitBadge:
      return waitBadge(p, s);
    case Art::SkillPanel:
      return skillPanel(p, s);
    case Art::Star:
      return star(p, s);
    case Art::Padlock:
      return padlock(p, s);
    case Art::Tick:
      return tick(p, s);
    case Art::Hourglass:
      return hourglass(p, s);
    case Art::Chip:
      return chip(p, s);
    case Art::ChipVeil:
      return chipVeil(p, s);
    case Art::MagicChip:
      return magicChip(p, s);
    case Art::Item:
      return item(p, s);
    case Art::EmptySlot:
      return emptySlot(p, s);
    case Art::LockedSlot:
      return lockedSlot(p, s);
    case Art::SkillIcon:
      return skillIcon(p, s);
    case Art::ElementIcon:
      return elementIcon(p, s);
    case Art::RuneMask:
      return runeMask(p, s);
    case Art::CardMask:
      return cardMask(p, s);
    case Art::HiddenMedal:
      return hiddenMedal(p, s);
    case Art::Coin:
      return coin(p, s);
    case Art::MagicCoin:
      return magicCoin(p, s);
    case Art::Gem:
      return gemIcon(p, s);
    case Art::Experience:
      return experience(p, s);
    case Art::Energy:
      return energy(p, s);
    case Art::Point:
      return point(p, s);
    case Art::Honour:
      return honour(p, s);
    case Art::Rage:
      return rage(p, s);
    case Art::Ticket:
      return ticket(p, s);
    case Art::Banknote:
      return banknote(p, s);
    case Art::Dollar:
      return dollar(p, s);
    case Art::PrepaidCard:
      return prepaidCard(p, s);
    case Art::ChannelLogo:
      return channelLogo(p, s);
    case Art::GoodsPack:
      return goodsPack(p, s);
    case Art::FactionTool:
      return factionTool(p, s);
    case Art::LegionBadge:
      return legionBadge(p, s);
    case Art::AttackLabel:
      return attackLabel(p, s);
    case Art::HealthLabel:
      return healthLabel(p, s);
    case Art::NewBadge:
      return newBadge(p, s);
    case Art::Arrow:
      return arrow(p, s);
    case Art::SelectedMark:
      return selectedMark(p, s);
    case Art::Bar:
      return bar(p, s);
    case Art::Row:
      return row(p, s);
    case Art::Button:
      return button(p, s);
    case Art::Panel:
      return panel(p, s);
    case Art::Backdrop:
      return backdrop(p, s);
    case Art::TitlePlate:
      return titlePlate(p, s);
    case Art::Figure:
      return figure(p, s);
    case Art::RuneShard:
      return runeShard(p, s);
    case Art::GrayRune:
      return grayRune(p, s);
    case Art::Master:
      return master(p, s);
    case Art::MagicCardPiece:
      return magicCardPiece(p, s);
    // Digits are made by drawDigit from a text field. Returning here keeps the plain plate from
    // being painted for them.
    case Art::Digit:
      return;
  }
  plain(p, s.width, s.height);
}

}  // namespace

std::shared_ptr<platform::BitmapData> drawPicture(const PictureSpec& spec) {
  // Comes first because text pictures do not use the painter at all.
  if (isTextArt(spec.art)) return drawDigit(spec);
  // The locked avatars are the built-in silhouettes of their races.
  if (spec.art == Art::LockedAvatar) {
    // An empty result is no error: control falls through and paint draws the general locked
    // avatar.
    if (auto silhouette = AvatarSilhouettes::draw(spec.variant)) return silhouette;
  }
  // A width or height of zero or less becomes 1, so there is a bitmap to paint on. The spec keeps
  // its own numbers, and the art routines still read those.
  auto picture = platform::BitmapData::create(std::max(1, spec.width), std::max(1, spec.height), true, 0);
  {
    // The inner block ends the painter's life before the bitmap is handed to the caller.
    platform::Painter p(*picture);
    paint(p, spec);
  }
  return picture;
}

// The same plate that paint falls back on, for callers that have a size but no spec.
std::shared_ptr<platform::BitmapData> neutralPlate(int width, int height) {
  auto picture = platform::BitmapData::create(std::max(1, width), std::max(1, height), true, 0);
  {
    platform::Painter p(*picture);
    // Takes the size from the bitmap, not the arguments, so the raised minimum counts: 0 by 5 is
    // painted as 1 by 5.
    art::plain(p, picture->width(), picture->height());
  }
  return picture;
}

}  // namespace card::res
