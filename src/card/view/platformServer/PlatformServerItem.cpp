/*
 * Draws one row of up to two servers and remembers which of them was pressed. setData fills or
 * hides each half, and press notes the button and its server record and lights the button. release
 * puts the look back but keeps what was noted, so that the click that follows the mouse-up can
 * still read it. During a press the row also listens on the stage, and that listener must go
 * before the row does.
 */
#include "card/view/platformServer/PlatformServerItem.h"

#include "card/config/LanConfig.h"
#include "card/model/platformServer/PlatformServerModel.h"
#include "card/res/user/UserClipParts.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace card::platformServer {

namespace {
constexpr double kButtonWidth = 300;
constexpr double kButtonHeight = 44;

std::unique_ptr<platform::MovieClip> serverButton(const char* name, double x) {
  auto b = std::make_unique<platform::MovieClip>(2);
  b->setName(name);
  b->setPosition(x, 0);
  // The handler is stored in the clip itself, so it captures a plain pointer, which stays valid
  // when the unique_ptr moves on.
  platform::MovieClip* raw = b.get();
  auto draw = [raw](int frame) {
    auto& g = raw->graphics();
    g.clear();
    g.beginFill(frame == 2 ? 0x6A4A20 : 0x2A3A52);
    g.drawRoundRect(0, 0, kButtonWidth, kButtonHeight, 12);
    g.endFill();
  };
  raw->setFrameHandler(draw);
  // Draws the normal plate directly, without waiting for a change of frame.
  draw(1);
  auto label = user::clipLabel("txt_serverName", "", 12, 8, kButtonWidth - 24, 20);
  b->addChild(std::move(label));
  return b;
}

platform::TextField* textOf(platform::DisplayObjectContainer* root, const char* name) {
  return dynamic_cast<platform::TextField*>(root->findByName(name));
}
}  // namespace

PlatformServerItem::PlatformServerItem() {
  setName("mc_serverItem");
  addChild(serverButton("btn_server1", 0));
  addChild(serverButton("btn_server2", 360));
  addChild(user::clipLabel("txt_serverStatus1", "", 0, kButtonHeight, 200, 14));
  addChild(user::clipLabel("txt_serverStatus2", "", 360, kButtonHeight, 200, 14));
  addEventListener(
      platform::MouseEvent::MOUSE_DOWN, [this](platform::Event& e) { press(e); }, false, 0, this);
  for (const char* type : {platform::MouseEvent::ROLL_OUT, platform::MouseEvent::MOUSE_OUT})
    addEventListener(
        type, [this](platform::Event&) { release(); }, false, 0, this);
}

void PlatformServerItem::setData(const platform::Json& row) {
  row_ = row;
  const PlatformServerModel& model = PlatformServerModel::getInstance();
  for (int i = 1; i <= 2; ++i) {
    const platform::Json& server = platform::member(row, i == 1 ? "server1" : "server2");
    const std::string n = std::to_string(i);
    auto* button = getChildByName("btn_server" + n);
    auto* status = textOf(this, ("txt_serverStatus" + n).c_str());
    const bool present = server.is_object();
    // Set both ways, so a row that is filled again shows a half that was hidden before. A missing
    // server skips the text fields below.
    button->setVisible(present);
    status->setVisible(present);
    if (!present) continue;
    // An id of 12 with the name Alpha reads "12:Alpha".
    const std::string label =
        platform::toText(platform::member(server, "GS_ID")) + ":" + platform::toText(platform::member(server, "GS_NAME"));
    auto* name = textOf(static_cast<platform::DisplayObjectContainer*>(button), "txt_serverName");
    // The left name shrinks until it fits; the right one only takes the
    // embedded font.
    if (i == 1)
      util::ExtraTools::setTextField(name, label, config::LanConfig::FONT_MB);
    else {
      name->setText(label);
      util::FontUtil::setEmbeddedFons(name, label, config::LanConfig::FONT_MB);
    }
    const int32_t state = platform::toInt32(platform::member(server, "GS_STATUS"));
    status->setText(model.statusText(state));
    status->setTextColor(model.statusColour(state));
  }
}

void PlatformServerItem::press(platform::Event& e) {
  pressed_.clear();
  // The target may be the label inside a button, so the walk goes up until a button or the row is
  // reached.
  for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent()) {
    if (o->name() == "btn_server1" || o->name() == "btn_server2") {
      pressed_ = o->name();
      if (auto* clip = dynamic_cast<platform::MovieClip*>(o)) clip->gotoAndStop(2);
      selected_ = platform::member(row_, o->name() == "btn_server1" ? "server1" : "server2");
      break;
    }
  }
  // A press outside both buttons is noted as "row". selected_ then keeps its earlier value, so
  // pressed() has to be tested before selected() is used.
  if (pressed_.empty()) pressed_ = "row";
  // The mouse may come up outside the row, and the stage hears that too.
  if (platform::Stage* s = stage())
    s->addEventListener(
        platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { release(); }, false, 0, this);
}

void PlatformServerItem::release() {
  for (const char* name : {"btn_server1", "btn_server2"})
    if (auto* clip = dynamic_cast<platform::MovieClip*>(getChildByName(name))) clip->gotoAndStop(1);
  // Dropped after each release, so that stage listeners do not add up from press to press.
  if (platform::Stage* s = stage()) s->removeListenersOf(this);
}

void PlatformServerItem::setNull() {
  removeListenersOf(this);
  // The stage outlives the row and its listener holds this. It can be reached only while the row
  // is still on the display, so setNull has to run before the row is taken off.
  if (platform::Stage* s = stage()) s->removeListenersOf(this);
}

}  // namespace card::platformServer
