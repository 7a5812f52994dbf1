/*
 * Declares the painters that turn a table row into pixels, grouped by the source file that holds
 * them. A painter gets the Painter to draw with and the PictureSpec row, and returns nothing: its
 * result is what it leaves on the Painter's surface. The size comes from the row's width and
 * height, and the variant picks a colour, sign or shape where a kind has several. Two differ in
 * their arguments: cardFrame also takes a flag for the evolved look, and plain takes a bare size.
 */
#pragma once
#include "card/res/pictures/PictureTable.h"
#include "platform/display/Painter.h"

namespace card::res::art {

// The painters of the kinds of pictures, by family. Each draws the row's
// picture into a transparent picture of the row's size; what falls outside
// is clipped, and small sizes leave out their finer details.

// Frames, slots and the plates they carry (FrameArt.cpp).
void cardFrame(platform::Painter& p, const PictureSpec& s, bool evolved);
// A row with variant 1 asks for the evolved look and one with 0 for the usual look; the table has
// both at 110 by 110.
void photoFrame(platform::Painter& p, const PictureSpec& s);
void goodsFrame(platform::Painter& p, const PictureSpec& s);
void portraitFrame(platform::Painter& p, const PictureSpec& s);
void runeFrame(platform::Painter& p, const PictureSpec& s);
void runeStone(platform::Painter& p, const PictureSpec& s);
void waitBadge(platform::Painter& p, const PictureSpec& s);
void skillPanel(platform::Painter& p, const PictureSpec& s);
// The table gives each variant its own size: 0 is 110 by 170, 1 is 113 by 164 and 2 is 90 by 90.
// The locked slots use the same numbers and sizes, so the two must change together.
void emptySlot(platform::Painter& p, const PictureSpec& s);
void lockedSlot(platform::Painter& p, const PictureSpec& s);

// Icons and marks (IconArt.cpp).
void star(platform::Painter& p, const PictureSpec& s);
void padlock(platform::Painter& p, const PictureSpec& s);
void tick(platform::Painter& p, const PictureSpec& s);
void hourglass(platform::Painter& p, const PictureSpec& s);
void chip(platform::Painter& p, const PictureSpec& s);
void chipVeil(platform::Painter& p, const PictureSpec& s);
void magicChip(platform::Painter& p, const PictureSpec& s);
void item(platform::Painter& p, const PictureSpec& s);
void skillIcon(platform::Painter& p, const PictureSpec& s);
void elementIcon(platform::Painter& p, const PictureSpec& s);
void hiddenMedal(platform::Painter& p, const PictureSpec& s);
void attackLabel(platform::Painter& p, const PictureSpec& s);
void healthLabel(platform::Painter& p, const PictureSpec& s);
void newBadge(platform::Painter& p, const PictureSpec& s);
void arrow(platform::Painter& p, const PictureSpec& s);
void selectedMark(platform::Painter& p, const PictureSpec& s);
void factionTool(platform::Painter& p, const PictureSpec& s);
// The table rows legionBadge1 to legionBadge8 are of the kind Art::Honour, not Art::LegionBadge,
// whose rows are the emblems 1 to 50.
void legionBadge(platform::Painter& p, const PictureSpec& s);

// Currencies, goods and payment (MoneyArt.cpp).
void coin(platform::Painter& p, const PictureSpec& s);
void magicCoin(platform::Painter& p, const PictureSpec& s);
void gemIcon(platform::Painter& p, const PictureSpec& s);
void experience(platform::Painter& p, const PictureSpec& s);
void energy(platform::Painter& p, const PictureSpec& s);
void point(platform::Painter& p, const PictureSpec& s);
void honour(platform::Painter& p, const PictureSpec& s);
void rage(platform::Painter& p, const PictureSpec& s);
void ticket(platform::Painter& p, const PictureSpec& s);
void banknote(platform::Painter& p, const PictureSpec& s);
void dollar(platform::Painter& p, const PictureSpec& s);
void prepaidCard(platform::Painter& p, const PictureSpec& s);
void channelLogo(platform::Painter& p, const PictureSpec& s);
void goodsPack(platform::Painter& p, const PictureSpec& s);

// Grounds, plates and figures (PlateArt.cpp).
void cardBack(platform::Painter& p, const PictureSpec& s);
void lockedAvatar(platform::Painter& p, const PictureSpec& s);
void cardMask(platform::Painter& p, const PictureSpec& s);
// Variants 1 to 3 have signs of their own; any other number is drawn with the flame.
void runeMask(platform::Painter& p, const PictureSpec& s);
void bar(platform::Painter& p, const PictureSpec& s);
void row(platform::Painter& p, const PictureSpec& s);
void button(platform::Painter& p, const PictureSpec& s);
void panel(platform::Painter& p, const PictureSpec& s);
void backdrop(platform::Painter& p, const PictureSpec& s);
void titlePlate(platform::Painter& p, const PictureSpec& s);
void figure(platform::Painter& p, const PictureSpec& s);
// Needs no row, so it can draw for a name that the table does not have.
void plain(platform::Painter& p, double width, double height);

// The temple's awards and masters and the magic card's fragments
// (MuseArt.cpp).
void runeShard(platform::Painter& p, const PictureSpec& s);
void grayRune(platform::Painter& p, const PictureSpec& s);
void master(platform::Painter& p, const PictureSpec& s);
void magicCardPiece(platform::Painter& p, const PictureSpec& s);

}  // namespace card::res::art
