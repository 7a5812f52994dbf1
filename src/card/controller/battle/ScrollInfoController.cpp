/*
 * Turns queued fight messages into text lines that drift up the screen. putCorpsFightInfo queues a
 * message, showCorpsFightInfo moves one message per call from the queue to a text field on the
 * layer, and update animates the fields frame by frame. The layer owns the fields; lines_ holds
 * only weak references, so a field destroyed along with its parent is noticed and dropped.
 */
#include "card/controller/battle/ScrollInfoController.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/util/ExtraTools.h"
#include "card/util/MainClip.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace card::battle {

namespace {
std::function<platform::DisplayObjectContainer*()>& layerSource() {
  static std::function<platform::DisplayObjectContainer*()> fn;
  return fn;
}
platform::DisplayObjectContainer* layer() { return layerSource() ? layerSource()() : util::MainClip::get(); }

// Colours the bytes from at up to at + length, cut to the text's end. A name that was not placed
// (npos) or an offset past the text is ignored.
void colour(platform::TextField& f, size_t at, size_t length, uint32_t rgb) {
  const size_t size = f.text().size();
  if (at == std::string::npos || at >= size) return;
  const size_t end = std::min(size, at + length);
  platform::TextFormat fmt;
  fmt.color = rgb;
  f.setTextFormat(fmt, static_cast<int>(at), static_cast<int>(end));
}
}  // namespace

void ScrollInfoController::setLayer(std::function<platform::DisplayObjectContainer*()> l) {
  layerSource() = std::move(l);
}

void ScrollInfoController::putCorpsFightInfo(int type, const std::string& firstName, const std::string& secondName) {
  queue_.push_back(Message{type, firstName, secondName});
}

// A repeated placeholder is filled each time, but only its first offset is kept. With "$0 vs $1",
// "AB" and "ABC", the text is "AB vs ABC", first is 0 and second is 6. A '$' not followed by 0 or
// 1 is copied as it stands.
ScrollInfoController::Placed ScrollInfoController::compose(int type, const std::string& first,
                                                           const std::string& second) {
  const std::string tpl = config::LanConfig::get("corpsFightInfo" + std::to_string(type));
  Placed out;
  // The placeholders are filled here rather than searched for afterwards,
  // so each name's colour goes where that name was put, even when one name
  // contains the other.
  for (size_t i = 0; i < tpl.size(); ++i) {
    if (tpl[i] == '$' && i + 1 < tpl.size() && (tpl[i + 1] == '0' || tpl[i + 1] == '1')) {
      const bool isFirst = tpl[i + 1] == '0';
      size_t& at = isFirst ? out.first : out.second;
      if (at == std::string::npos) at = out.text.size();
      out.text += isFirst ? first : second;
      ++i;
      continue;
    }
    out.text += tpl[i];
  }
  return out;
}

void ScrollInfoController::showCorpsFightInfo() {
  platform::DisplayObjectContainer* into = layer();
  // Leaving before the pop keeps the message queued until there is a layer to show it on.
  if (!into || queue_.empty()) return;
  const Message m = queue_.front();
  queue_.pop_front();
  const Placed p = compose(m.type, m.first, m.second);
  auto field = std::make_unique<platform::TextField>();
  platform::TextFormat fmt;
  fmt.size = 34;
  fmt.color = 0xFFFFFF;
  fmt.bold = true;
  fmt.align = platform::TextFormatAlign::Center;
  field->setDefaultTextFormat(fmt);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  field->setWidth(960);
  field->setText(p.text);
  field->setHeight(field->textHeight() + 4);
  // Hidden until update first moves it, so a waiting line does not show at its start place.
  field->setVisible(false);
  // Fitted to its width once it is in the container (fitting leaves a
  // field without a parent alone), and coloured after, as fitting sets the
  // whole text in the field's own format.
  platform::TextField* shown = into->addChild(std::move(field));
  util::ExtraTools::setTextField(shown, p.text, config::LanConfig::FONT_MB);
  switch (m.type) {
    case 1:
    case 2:
      colour(*shown, p.first, m.first.size() + 1, kAttackColour);
      colour(*shown, p.second, m.second.size() + 1, kDefendColour);
      break;
    case 3:
    case 4: colour(*shown, p.first, m.first.size() + 1, kAttackColour); break;
    case 5:
    case 6: colour(*shown, p.first, m.first.size() + 1, kDefendColour); break;
    default: break;
  }
  shown->setX(0);
  shown->setY(250);
  shown->setAlpha(1);
  shown->setCacheAsBitmap(true);
  lines_.push_back(Line{shown});
}

// A line drops from opacity 1 to about 0.6 in some 40 frames, and then the next one starts. Over
// its whole life of about 100 frames it climbs about 200 px, from y 250 to about 50.
void ScrollInfoController::update() {
  double before = -1;  // the opacity of the line added before, -1 for none
  for (size_t i = 0; i < lines_.size();) {
    platform::TextField* f = lines_[i].field.get();
    if (!f || f->alpha() <= 0) {
      if (f) {
        f->setVisible(false);
        if (f->parent()) f->parent()->removeChild(f);
      }
      // The index stays put, since the next line has slid into this slot.
      lines_.erase(lines_.begin() + static_cast<long>(i));
      continue;
    }
    if (i == 0 || before <= 0.6) {
      f->setY(f->y() - 2);
      f->setAlpha(f->alpha() - 0.01);
      f->setVisible(true);
    }
    before = f->alpha();
    ++i;
  }
}

std::vector<platform::TextField*> ScrollInfoController::lines() const {
  std::vector<platform::TextField*> out;
  for (const Line& l : lines_)
    if (auto* f = l.field.get()) out.push_back(f);
  return out;
}

}  // namespace card::battle
