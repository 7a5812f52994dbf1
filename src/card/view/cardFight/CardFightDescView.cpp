/*
 * Shows a rules text on a half-dark cover and strips the text's markup before it reaches the
 * field. setDesc sends the raw string through plainText; a tap on btn_confirm drops the view's
 * listeners with setNull and then asks the host, through callMethod, to close it.
 */
#include "card/view/cardFight/CardFightDescView.h"

#include <algorithm>
#include <cctype>

#include "card/res/cardFight/CardFightClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/display/TextField.h"

namespace card::cardFight {

using Parts = pvp::PvpViewParts;

CardFightDescView::CardFightDescView() {
  setName("CardFightDescView");
  // A see-through cover takes the taps meant for the screens below.
  auto cover = std::make_unique<platform::Sprite>();
  cover->setName("mc_cover");
  cover->graphics().beginFill(0x000000, 0.5);
  cover->graphics().drawRect(0, 0, 960, 640);
  cover->graphics().endFill();
  addChild(std::move(cover));
  ui_ = addChild(CardFightClips::descUI());
  ui_->setPosition(130, 70);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name != "btn_confirm") return false;
    setNull();
    callMethod("closeDescView");
    return true;
  });
}

// Works in one pass from left to right, so what it has decoded is not read again: "&amp;lt;" comes
// out as "&lt;", not as a bare bracket.
std::string CardFightDescView::plainText(const std::string& rules) {
  std::string out;
  for (size_t i = 0; i < rules.size();) {
    if (rules[i] != '<') {
      // Entities a rules text uses; anything else stays as written.
      static const std::pair<const char*, char> entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'},
                                                             {"&quot;", '"'}, {"&nbsp;", ' '}};
      bool done = false;
      for (auto [name, c] : entities)
        if (rules.compare(i, std::char_traits<char>::length(name), name) == 0) {
          out += c;
          i += std::char_traits<char>::length(name);
          done = true;
          break;
        }
      if (!done) out += rules[i++];
      continue;
    }
    const size_t end = rules.find('>', i);
    // An opening bracket that is never closed ends the text there: "ab<c" gives "ab".
    if (end == std::string::npos) break;
    std::string tag = rules.substr(i + 1, end - i - 1);
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    // The prefix test takes br, br/ and br with attributes alike. Tags not named here vanish
    // without a space, so the words on either side of them join.
    if (tag.rfind("br", 0) == 0 || tag == "/p" || tag == "/li") out += '\n';
    i = end + 1;
  }
  return out;
}

void CardFightDescView::setDesc(const std::string& rules, int) {
  if (platform::TextField* field = Parts::textField(ui_, "txt_raceContainer")) field->setText(plainText(rules));
}

void CardFightDescView::setNull() { removeListenersOf(this); }

}  // namespace card::cardFight
