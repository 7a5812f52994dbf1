/*
 * Assembles the temple's screens from framed plates, scaled pictures, texts and press buttons, and
 * returns each as a tree its caller owns. Local helpers attach a part to its parent; parts added
 * later are drawn over earlier ones, so backing plates come first. Positions come from masterX,
 * seatX and seatY and the size constants, and the glow frame is cut to the masters' size so that
 * it can be laid at a master's origin.
 */
#include "card/res/muse/MuseClips.h"

#include <string>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/resource/BitmapResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

using resource::BitmapResource;

constexpr double kMasterWidth = 130, kMasterHeight = 160;
double masterX(int i) { return 135 + i * 190; }

platform::Sprite* plate(platform::Sprite& parent, double x, double y, double w, double h, uint32_t fill = 0x1C2638) {
  auto* s = parent.addNew<platform::Sprite>();
  drawFramedPlate(s->graphics(), w, h, 14, fill, 1, 2, 0xC8A050);
  s->setPosition(x, y);
  s->setMouseEnabled(false);
  return s;
}

platform::Bitmap* picture(platform::Sprite& parent, const std::string& name, double x, double y, double size) {
  auto* b = parent.addNew<platform::Bitmap>(BitmapResource::sharedPicture(name));
  b->setPosition(x, y);
  // A picture with no width is treated as size wide, giving scale 1 instead of a division by zero.
  // The width sets the scale for both axes, so proportions stay: 120 wide at size 90 gives 0.75.
  const double w = b->width() > 0 ? b->width() : size;
  b->setScaleX(size / w);
  b->setScaleY(size / w);
  return b;
}

void button(platform::Sprite& parent, const char* name, const char* label, double x, double y, double w = 180) {
  auto b = DeckClips::pressButton(name, label, w, 56);
  b->setPosition(x, y);
  parent.addChild(std::move(b));
}

}  // namespace

// Seat 7 is column 2 of the bottom row: x = 168 + 2 * 136 = 440, y = 430. Neither function checks
// the range 0 to kSeats - 1.
double MuseClips::seatX(int seat) { return 168 + (seat % 5) * 136; }
double MuseClips::seatY(int seat) { return seat < 5 ? 296 : 430; }

std::unique_ptr<platform::Sprite> MuseClips::museMainUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("ui_museMainUI");
  // The masters' hall and the board below it.
  plate(*ui, 110, 62, 740, 212, 0x241C30);
  plate(*ui, 140, 282, 680, 276, 0x18202C);
  // One price for each master; a larger kMasters would read past the end unless this list grows
  // with it.
  const char* prices[] = {"2000", "4000", "10000", "20000"};
  for (int i = 0; i < kMasters; ++i) {
    const std::string n = std::to_string(i + 1);
    auto* master = ui->addNew<platform::Sprite>();
    master->setName("photo_npc" + n);
    master->setPosition(masterX(i), 70);
    auto* art = master->addNew<platform::Bitmap>(BitmapResource::sharedPicture("img_museNpc" + n));
    art->setName("img_master");
    master->setButtonMode(true);
    // Taps on the portrait are reported on photo_npcN itself, not on its img_master child.
    master->setMouseChildren(false);
    picture(*ui, "icon_rewardCoin", masterX(i) + 14, 236, 28);
    ui->addChild(CardClips::text("txt_cost" + n, masterX(i) + 44, 238, kMasterWidth - 40, 28, 20, 0xFFCC33))
        ->setText(prices[i]);
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    picture(*ui, "img_editRuneFrame", seatX(seat), seatY(seat), kSeatSize)->setName("img_seat");
    // 134 wide and starting 22 to the left, the label is centred under its 90-wide seat and just
    // fits the 136 step between seats.
    ui->addChild(CardClips::text("txt_reward" + std::to_string(seat), seatX(seat) - 22, seatY(seat) + kSeatSize + 4,
                                 kSeatSize + 44, 26, 16, 0xFFFFFF, true));
  }
  button(*ui, "btn_muse", "MEDITATE", 300, 572);
  button(*ui, "btn_oneKey", "ONE-KEY", 500, 572);
  button(*ui, "btn_exchange", "EXCHANGE", 700, 572);

  plate(*ui, 720, 10, 228, 46);
  picture(*ui, "icon_rewardCoin", 726, 13, 40);
  ui->addChild(CardClips::text("txt_userCoins", 772, 18, 170, 30, 24, 0xFFCC33));

  auto* autoBox = ui->addNew<platform::Sprite>();
  autoBox->setName("mc_auto");
  autoBox->setPosition(24, 576);
  auto* check = autoBox->addNew<platform::Sprite>();
  check->setName("btn_selectAllItem");
  drawFramedPlate(check->graphics(), 44, 44, 10, 0x1C2638, 1, 2, 0xC8A050);
  check->setButtonMode(true);
  auto* tick = check->addNew<platform::Bitmap>(BitmapResource::getEquippedIdentify());
  tick->setName("label_selectAll");
  tick->setPosition(2, 2);
  autoBox->addChild(CardClips::text("txt_tips", 52, 8, 200, 30, 20));
  return ui;
}

std::unique_ptr<platform::Sprite> MuseClips::shineFrame() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_ShineFrame");
  auto& g = s->graphics();
  for (int ring = 0; ring < 3; ++ring) {
    // From a wide faint line to a narrow bright one, each ring 2 further in: offsets -6, -4, -2,
    // widths 6, 4, 2, opacities 0.35, 0.65, 0.95.
    g.lineStyle(6 - ring * 2, 0xFFE070, 0.35 + ring * 0.3);
    g.drawRoundRect(-6 + ring * 2, -6 + ring * 2, kMasterWidth + 12 - ring * 4, kMasterHeight + 12 - ring * 4, 18);
  }
  // The frame lies over a master and must not swallow its taps.
  s->setMouseEnabled(false);
  return s;
}

std::unique_ptr<platform::Sprite> MuseClips::exchangeUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("ui_exchangeUI");
  plate(*ui, 70, 66, 819, 476, 0x18202C);
  const char* fragments[] = {"item_museBlueFragment", "item_musePurpleFragment", "item_museGoldFragment"};
  for (int i = 0; i < 3; ++i) {
    const double x = 90 + i * 230;
    plate(*ui, x, 560, 210, 56);
    picture(*ui, fragments[i], x + 6, 563, 50);
    ui->addChild(CardClips::text("txt_fragement" + std::to_string(i), x + 60, 574, 146, 30, 20, 0xFFFFFF));
  }
  button(*ui, "btn_exchange", "EXCHANGE", 770, 564);
  return ui;
}

std::unique_ptr<platform::Sprite> MuseClips::exchangeItem() {
  auto row = std::make_unique<platform::Sprite>();
  row->setName("item_museExchange");
  drawFramedPlate(row->graphics(), kExchangeRowWidth, kExchangeRowHeight, 12, 0x2A3448, 1, 2, 0x8A6C3A);
  auto* box = row->addNew<platform::Sprite>();
  box->setName("mc_picture");
  box->setPosition(8, 5);
  // The tuples must have identical types for the list to compile, hence 8.0 and not 8, and the u
  // on each colour.
  for (auto [name, y, w, size, colour] :
       {std::tuple{"txt_name", 8.0, 560.0, 24.0, 0xFFE080u}, std::tuple{"txt_desc", 40.0, 560.0, 18.0, 0xFFFFFFu},
        std::tuple{"txt_need", 68.0, 560.0, 18.0, 0x80D0FFu}}) {
    auto* t = row->addChild(CardClips::text(name, 118, y, w, size + 8, size, colour));
    t->setMouseEnabled(false);
  }
  return row;
}

}  // namespace card::res
