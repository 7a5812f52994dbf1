/*
 * Lays out the role-creation screen in one pass: backdrop, plate and title, the two-frame figure,
 * the two sex choices, the nickname row, the invitation row and the start button. The clip holds
 * no state of the choice itself. Code that uses it has to switch the figure's frame and show the
 * mark of the chosen plate, since both marks start hidden and the figure starts as frame 1.
 */
#include "card/res/user/CreateRoleUiMc.h"

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "card/res/dialog/DialogButton.h"
#include "card/res/user/UserClipParts.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::user {

namespace {
constexpr double kPanelX = 250;
constexpr double kPanelY = 60;
constexpr double kPanelWidth = 460;
constexpr double kPanelHeight = 520;

using Label = std::unique_ptr<platform::TextField>;
Label label(const std::string& name, const std::string& text, double x, double y, double width, double size = 22) {
  return clipLabel(name, text, x, y, width, size);
}
Label input(const std::string& name, double x, double y, double width) { return clipInput(name, x, y, width); }

// A sex choice: a round plate with its name and the mark that shows when
// it is chosen.
std::unique_ptr<platform::Sprite> choice(const std::string& name, const std::string& text, uint32_t colour, double x,
                                         double y) {
  auto c = std::make_unique<platform::Sprite>();
  c->setName(name);
  c->setButtonMode(true);
  c->setPosition(x, y);
  c->graphics().beginFill(colour);
  c->graphics().drawRoundRect(0, 0, 150, 48, 20);
  c->graphics().endFill();
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName("mc_selected");
  // The mark lies over the plate, so it must not catch the taps meant for the choice.
  mark->setMouseEnabled(false);
  mark->graphics().lineStyle(4, 0xFFE080);
  // The outline stands 4 px outside the 150 by 48 plate on each side, hence 158 by 56 from -4, -4.
  mark->graphics().drawRoundRect(-4, -4, 158, 56, 24);
  mark->setVisible(false);
  c->addChild(std::move(mark));
  c->addChild(label("txt_label", text, 10, 8, 130));
  return c;
}
}  // namespace

CreateRoleUiMc::CreateRoleUiMc() {
  setName("mc_CreateRoleUI");
  graphics().beginFill(0x0A1020, 0.9);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  auto text = [](const char* key) { return config::LanConfig::get(key); };

  auto panel = std::make_unique<platform::Sprite>();
  panel->setName("mc_createRolePanel");
  panel->setPosition(kPanelX, kPanelY);
  res::drawFramedPlate(panel->graphics(), kPanelWidth, kPanelHeight, 28, 0x101C2C, 1, 3, 0xC8A050);
  addChild(std::move(panel));
  addChild(label("txt_title", text("clip_createRoleTitle"), kPanelX + 30, kPanelY + 20, 400, 28));

  // The figure: a standing silhouette, blue for the male choice (frame 1),
  // rose for the female (frame 2).
  auto sex = std::make_unique<platform::MovieClip>(2);
  sex->setName("mc_sex");
  sex->setMouseEnabled(false);
  sex->setPosition(kPanelX + 160, kPanelY + 80);
  // The handler needs a plain pointer because the unique_ptr is moved into the display list below;
  // the move leaves the object at the same address, so the pointer stays good.
  platform::MovieClip* figure = sex.get();
  auto draw = [figure](int frame) {
    const uint32_t colour = frame == 2 ? 0xC06080 : 0x4070C0;
    auto& g = figure->graphics();
    // The same graphics are reused for both frames, so the old silhouette has to go before the new
    // one is drawn.
    g.clear();
    g.beginFill(colour);
    g.drawCircle(70, 30, 26);
    g.drawRoundRect(30, 62, 80, 100, 24);
    g.endFill();
  };
  figure->setFrameHandler(draw);
  // Draws the first frame directly, so that the figure has a shape before any change of frame.
  draw(1);
  addChild(std::move(sex));

  addChild(choice("mc_nan", text("clip_male"), 0x2F4F8F, kPanelX + 65, kPanelY + 260));
  // Relative to the panel the choices span 65 to 215 and 245 to 395, which leaves 65 px at either
  // side of the 460 px plate.
  addChild(choice("mc_nv", text("clip_female"), 0x8F2F5F, kPanelX + 245, kPanelY + 260));

  addChild(label("txt_nickLabel", text("clip_nickName"), kPanelX + 30, kPanelY + 330, 100));
  auto nick = input("txt_nickName", kPanelX + 130, kPanelY + 326, 230);
  // The nickname has a length limit; the invitation code below is left without one.
  nick->setMaxChars(kNickMaxChars);
  addChild(std::move(nick));
  auto rand = std::make_unique<dialog::DialogButton>("clip_random", 0x555555, 60, 36);
  rand->setName("btn_rand");
  // The nickname input ends at 130 + 230 = 360, so the button follows after 10 px and ends at 430.
  rand->setPosition(kPanelX + 370, kPanelY + 326);
  addChild(std::move(rand));

  addChild(label("mc_invite1", text("clip_inviteCode"), kPanelX + 30, kPanelY + 378, 160, 18));
  addChild(input("txt_code", kPanelX + 190, kPanelY + 374, 170));
  addChild(label("mc_invite2", text("clip_inviteCodeTip"), kPanelX + 30, kPanelY + 412, 400, 16));

  auto start = std::make_unique<dialog::DialogButton>("clip_startGame", 0x2E7D32, 200, 52);
  start->setName("btn_start");
  start->setPosition(kPanelX + (kPanelWidth - 200) / 2, kPanelY + 450);
  addChild(std::move(start));
}

}  // namespace card::user
