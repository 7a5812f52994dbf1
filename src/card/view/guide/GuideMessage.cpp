/*
 * Shows either a queue of sliding messages or one typed description, both driven by the same
 * ENTER_FRAME listener. setMsg() fills three parallel queues, frame() slides the front message in,
 * a release lets it slide out, and nextMessage() brings on the one after. setDesc() takes the
 * banner's content off and types a text instead, one character a frame. The content and the
 * description frame each belong to the display list while shown and to a unique_ptr while off it;
 * the weak references reach them in both places.
 */
#include "card/view/guide/GuideMessage.h"

#include "card/config/LanConfig.h"
#include "card/res/guide/GuideClips.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/guide/GuideRewardView.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::guide {

namespace {
void styleName(platform::TextField* field, const std::string& name) {
  if (!field) return;
  platform::TextFormat f("_sans", 32, 0xFFFFFF);
  f.bold = true;
  f.align = platform::TextFormatAlign::Center;
  field->setDefaultTextFormat(f);
  field->setText(name);
  util::FontUtil::setEmbeddedFons(field, name, config::LanConfig::FONT_MB);
}
}  // namespace

GuideMessage::GuideMessage() {
  setName("GuideMessage");
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  for (const char* type : {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP})
    addEventListener(type, [this](platform::Event& e) { onClick(e); });
  // Off the stage the typing ends at the length it has reached; a later release completes the
  // text, and setDesc() starts a new one.
  addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { typing_ = false; });
  addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { frame(); });
}

GuideMessage::~GuideMessage() = default;

void GuideMessage::setMsg(std::deque<std::any> items, std::deque<platform::Json> texts, std::deque<int> types) {
  // Takes the description frame off the screen but keeps it in descOff_, so that setDesc() can put
  // the same frame back.
  if (platform::Sprite* d = desc_.get(); d && !descOff_ && d->parent() == this) {
    std::unique_ptr<platform::DisplayObject> owned = removeChild(d);
    descOff_.reset(static_cast<platform::Sprite*>(owned.release()));
  }
  typing_ = false;
  if (!content_) {
    contentOff_ = std::make_unique<GuideRewardView>();
    content_ = contentOff_.get();
  }
  if (contentOff_) addChild(std::move(contentOff_));
  content_->setPosition(kStartX, kY);
  items_ = std::move(items);
  texts_ = std::move(texts);
  types_ = std::move(types);
  // The three lists run in step; a shorter one ends them all.
  const size_t n = std::min({items_.size(), texts_.size(), types_.size()});
  // With 3 items, 2 texts and 3 types, n is 2 and the third item and type are dropped.
  items_.resize(n);
  texts_.resize(n);
  types_.resize(n);
  mode_ = MODE_BANNER;
  slidingIn_ = true;
  slidingOut_ = false;
  stopped_ = false;
  // With empty lists the content waits at x 960, just past the ground's right edge, and frame()
  // leaves it there.
  running_ = n > 0;
  if (running_) drawFirst();
}

void GuideMessage::addMessage(std::any item, platform::Json text, int type) {
  items_.push_back(std::move(item));
  texts_.push_back(std::move(text));
  types_.push_back(type);
  // setDesc() clears running_ but not the queues, so a message added after it brings the banner
  // back, beginning with the message that was interrupted.
  if (!running_) setMsg(std::move(items_), std::move(texts_), std::move(types_));
}

void GuideMessage::drawFirst() {
  if (GuideRewardView* view = content_.get(); view && !types_.empty())
    view->setReward(items_.front(), texts_.front(), types_.front());
}

void GuideMessage::frame() {
  if (mode_ == MODE_DESC) {
    typeStep();
    return;
  }
  GuideRewardView* view = content_.get();
  if (!running_ || !view) return;
  if (slidingIn_) {
    if (view->x() > kStopX) view->setX(view->x() - kStep);
    // From 960 at 100 a frame, the eighth frame reaches 160. The flags change before the event
    // goes out, so a SLIDE_STOP listener may call slideOut() at once.
    if (view->x() <= kStopX) {
      slidingIn_ = false;
      stopped_ = true;
      util::SlideEvent stop(util::SlideEvent::SLIDE_STOP);
      dispatchEvent(stop);
    }
  } else if (slidingOut_) {
    // The content moves until its right edge has passed x 0; the frame after that changes the
    // message.
    if (view->x() > -view->width()) {
      view->setX(view->x() - kStep);
    } else {
      slidingOut_ = false;
      nextMessage();
    }
  }
}

void GuideMessage::nextMessage() {
  if (!types_.empty()) {
    items_.pop_front();
    texts_.pop_front();
    types_.pop_front();
  }
  if (!types_.empty()) {
    drawFirst();
    content_->setPosition(kStartX, kY);
    slidingIn_ = true;
    return;
  }
  // Cleared before SLIDE_OVER is sent, so a listener that calls addMessage() starts a new run
  // instead of adding to a finished one.
  running_ = false;
  util::SlideEvent over(util::SlideEvent::SLIDE_OVER);
  dispatchEvent(over);
}

void GuideMessage::slideOut() {
  if (!stopped_) return;
  stopped_ = false;
  slidingOut_ = true;
}

void GuideMessage::setDesc(const std::string& text, const std::string& playerName, const std::string& npcName,
                           std::optional<platform::Point> pos) {
  if (GuideRewardView* v = content_.get(); v && !contentOff_ && v->parent() == this) {
    std::unique_ptr<platform::DisplayObject> owned = removeChild(v);
    contentOff_.reset(static_cast<GuideRewardView*>(owned.release()));
  }
  running_ = false;
  if (!desc_) {
    descOff_ = res::GuideClips::alert();
    desc_ = descOff_.get();
    // Set only when the frame is created: a later call without pos leaves the frame where it last
    // stood.
    desc_->setPosition(70, 390);
  }
  if (descOff_) addChild(std::move(descOff_));
  platform::Sprite* frameClip = desc_.get();
  mode_ = MODE_DESC;
  // Decoded into whole characters, so that typing never cuts a multi-byte UTF-8 sequence in two.
  descText_ = platform::utf8::decode(text);
  descShown_ = 0;
  typing_ = true;
  showTyped(0);
  const std::pair<const char*, const std::string*> plates[] = {{"playerName", &playerName}, {"npcName", &npcName}};
  for (const auto& [plateName, name] : plates) {
    auto* plate = dynamic_cast<platform::DisplayObjectContainer*>(frameClip->getChildByName(plateName));
    if (!plate) continue;
    auto* field = dynamic_cast<platform::TextField*>(
        plate->getChildByName(std::string(plateName) == "playerName" ? "txt_playerName" : "txt_spriteName"));
    styleName(field, *name);
    plate->setVisible(!name->empty());
  }
  if (pos) frameClip->setPosition(pos->x, pos->y);
}

void GuideMessage::showTyped(size_t characters) {
  platform::Sprite* frameClip = desc_.get();
  auto* msg = frameClip ? dynamic_cast<platform::TextField*>(frameClip->getChildByName("txt_msg")) : nullptr;
  if (!msg) return;
  platform::TextFormat f("_sans", 32, 0xFFFFFF);
  f.bold = true;
  msg->setDefaultTextFormat(f);
  const std::string shown = platform::utf8::encode(descText_.substr(0, characters));
  msg->setText(shown);
  util::FontUtil::setEmbeddedFons(msg, shown, config::LanConfig::FONT_MB);
}

void GuideMessage::typeStep() {
  if (!typing_) return;
  if (descShown_ >= descText_.size()) {
    typing_ = false;
    return;
  }
  // For a text of three characters the counter goes 1, 2, 3 on successive frames, and the third
  // ends the typing.
  showTyped(++descShown_);
  if (descShown_ >= descText_.size()) typing_ = false;
}

void GuideMessage::onClick(platform::Event& event) {
  if (event.type() == platform::MouseEvent::MOUSE_DOWN) {
    event.stopPropagation();
    return;
  }
  if (mode_ == MODE_BANNER) {
    event.stopPropagation();
    slideOut();
    return;
  }
  // The first release on an unfinished text completes it and goes no further. Once the text is
  // whole, a release passes on, and a listener higher up can take it as the sign to continue.
  if (descShown_ < descText_.size()) {
    descShown_ = descText_.size();
    typing_ = false;
    showTyped(descShown_);
    event.stopPropagation();
  }
}

}  // namespace card::guide
