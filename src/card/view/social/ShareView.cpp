/*
 * Builds a share dialog over a screen-wide sheet and fills it with one post at a time. The
 * constructor creates the named children and wires the buttons from a small table; setData() later
 * finds those children by name and stores the share type. That type goes out with the "share"
 * action, so setData() has to run before the dialog is of use.
 */
#include "card/view/social/ShareView.h"

#include "card/config/LanConfig.h"
#include "card/res/friends/FriendClips.h"
#include "card/util/FontUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::social {

using res::FriendClips;

ShareView::ShareView() {
  setName("ShareView");
  auto sheet = std::make_unique<platform::Sprite>();
  // Nearly invisible, but still a filled area that a tap can hit. It is added first, so the dialog
  // lies above it and keeps its own taps.
  sheet->graphics().beginFill(0x000000, 0.01);
  sheet->graphics().drawRect(0, 0, 960, 640);
  sheet->graphics().endFill();
  addChild(std::move(sheet));
  platform::Sprite* clip = addChild(FriendClips::panel("ShareMc", 620, 360));
  clip->setPosition(170, 140);
  auto head = std::make_unique<platform::Sprite>();
  head->setName("mc_head");
  head->setPosition(30, 30);
  clip->addChild(std::move(head));
  clip->addChild(FriendClips::text("txt_nick", 170, 30, 400, 34, 24));
  auto message = FriendClips::text("txt_message", 170, 80, 420, 160, 20);
  message->setMultiline(true);
  message->setWordWrap(true);
  clip->addChild(std::move(message));
  auto award = std::make_unique<platform::Sprite>();
  award->setName("mc_award");
  award->graphics().beginFill(0xFFE400, 1);
  award->graphics().drawCircle(20, 20, 20);
  award->graphics().endFill();
  award->setPosition(30, 200);
  award->setVisible(false);
  clip->addChild(std::move(award));
  const struct {
    const char* name;
    const char* label;
    double x;
    const char* action;
  } buttons[] = {{"btn_share", "SHARE", 60, "share"}, {"btn_cancel", "CANCEL", 240, "close"},
                 {"btn_close", "CLOSE", 420, "close"}};
  for (const auto& b : buttons) {
    platform::Sprite* button = clip->addChild(FriendClips::button(b.name, b.label));
    button->setPosition(b.x, 280);
    // The handler runs long after the loop and its table are gone, so it carries its own copy of
    // the action.
    const std::string action = b.action;
    button->addEventListener(
        platform::MouseEvent::CLICK,
        [this, action](platform::Event&) {
          // The type is read at the tap, not when the button is made, so it is the one from the
          // latest setData(). Both cancel and close send a plain "close".
          if (action == "share")
            callMethod(action, type);
          else
            callMethod(action);
        },
        false, 0, this);
  }
}

void ShareView::setData(std::shared_ptr<platform::BitmapData> head, const std::string& nick, const std::string& text,
                        bool award, int shareType) {
  auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("ShareMc"));
  auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(clip->getChildByName("mc_head"));
  // A new picture goes under the one shown.
  auto picture = std::make_unique<platform::Bitmap>(std::move(head));
  // The size is set after the picture is in place and stretches it to 120 by 120 whatever its
  // proportions.
  picture->setWidth(120);
  picture->setHeight(120);
  holder->addChildAt(std::move(picture), 0);
  // The pairs hold references to the caller's strings, which live through the loop. The font call
  // gets the same text as the field, so the two must be changed together.
  for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"txt_nick", nick}, {"txt_message", text}}) {
    auto* field = dynamic_cast<platform::TextField*>(clip->getChildByName(name));
    field->setText(value);
    util::FontUtil::setEmbeddedFons(field, value, config::LanConfig::FONT_MB);
  }
  clip->getChildByName("mc_award")->setVisible(award);
  type = shareType;
}

// Cuts the link to the container and leaves the children as they are.
void ShareView::dispose() { setContainer(nullptr); }

}  // namespace card::social
