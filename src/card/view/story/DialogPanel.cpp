/*
 * Turns dialogue records into text that is typed page by page. setDialogs reads the records once
 * and stores plain text, colour spans and page ends, so typing works on plain character positions.
 * show then puts the panel on the main clip and listens for taps on the stage. update adds
 * characters and run answers taps; they share dialogIdx, lineIdx and charIdx, with pause marking a
 * page that waits. setDialogs has to come first, as update and run do nothing without a current
 * entry.
 */
#include "card/view/story/DialogPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/story/DialogPanelMc.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/vo/stage/StageVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::story {

using platform::Json;

namespace {
constexpr double kScreenWidth = 960;
constexpr double kScreenHeight = 640;
constexpr int kLinesPerPage = 2;

std::string textOf(const Json& entry, const char* key) {
  const Json& v = platform::member(entry, key);
  return v.is_null() ? std::string() : platform::toText(v);
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The search goes on behind the inserted text, so a replacement that contains the searched word
// cannot loop forever. The searched word must not be empty, as an empty one is found at every
// position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

DialogPanel::DialogPanel() {
  setName("DialogPanel");
  // The portraits are added before the clip, so they are drawn behind its text box and plates.
  leftHead_ = addNew<platform::Bitmap>();
  leftHead_->setName("bm_leftHead");
  rightHead_ = addNew<platform::Bitmap>();
  rightHead_->setName("bm_rightHead");
  leftHead_->setVisible(false);
  rightHead_->setVisible(false);
  clip_ = addChild(std::make_unique<res::DialogPanelMc>());
  // The children are found by name and cast without a check: the clip must hold them under these
  // names and with these types.
  content_ = static_cast<platform::Sprite*>(clip_->getChildByName("mc_content"));
  chat_ = static_cast<platform::TextField*>(content_->getChildByName("txt_chat"));
  leftPlate_ = static_cast<platform::Sprite*>(clip_->getChildByName("mc_leftSideTalker"));
  rightPlate_ = static_cast<platform::Sprite*>(clip_->getChildByName("mc_rightSideTalker"));
  content_->setPosition(0, kScreenHeight - res::DialogPanelMc::kContentHeight);
  // The plates stand on the upper edge of the text box, so the box must be positioned first.
  leftPlate_->setPosition(0, content_->y() - res::DialogPanelMc::kPlateHeight);
  rightPlate_->setPosition(kScreenWidth - res::DialogPanelMc::kPlateWidth,
                           content_->y() - res::DialogPanelMc::kPlateHeight);
  leftPlate_->setVisible(false);
  rightPlate_->setVisible(false);
}

// The tap listener holds a pointer to this panel, so it has to be removed before the panel is
// gone.
DialogPanel::~DialogPanel() { releaseStage(); }

std::u32string DialogPanel::plainText(const std::string& html) {
  std::u32string out;
  for (const auto& span : platform::HtmlText::parse(html, platform::TextFormat("_sans", 12, 0))) out += span.text;
  return out;
}

// Positions count characters of the plain text, and last is inclusive. Two plain letters followed
// by two letters coloured #FF0000 give first 2 and last 3. An empty tag gives a last below its
// first, which setChatContent skips.
std::vector<DialogPanel::ColourSpan> DialogPanel::parseHtmlFlag(const std::string& html) {
  std::vector<ColourSpan> spans;
  // A cut through broken markup can read differently from the whole, so the
  // spans are kept inside the whole text's plain form.
  const int length = static_cast<int>(plainText(html).size());
  size_t at = html.find("<font");
  while (at != std::string::npos) {
    const size_t close = html.find("</font>", at);
    if (close == std::string::npos) break;
    const size_t hash = html.find('#', at);
    // Only a colour written as six hex digits is taken; anything else (a
    // name, a short form, a "#" outside the tag) leaves the span out, so
    // the text keeps the box's own colour there.
    if (hash != std::string::npos && hash < close && hash + 7 <= html.size() &&
        std::all_of(html.begin() + static_cast<long>(hash) + 1, html.begin() + static_cast<long>(hash) + 7, isHex)) {
      ColourSpan span;
      span.colour = static_cast<uint32_t>(std::stoul(html.substr(hash + 1, 6), nullptr, 16));
      span.first = std::min(static_cast<int>(plainText(html.substr(0, at)).size()), length);
      span.last = std::min(static_cast<int>(plainText(html.substr(0, close)).size()), length) - 1;
      spans.push_back(span);
    }
    // The search resumes at the closing tag, so a font tag nested inside another gets no span of
    // its own.
    at = html.find("<font", close);
  }
  return spans;
}

void DialogPanel::setTextFont(const std::u32string& text) {
  const std::string utf8 = platform::utf8::encode(text);
  chat_->setText(utf8);
  util::FontUtil::setEmbeddedFons(chat_, utf8, config::LanConfig::FONT_MB, true);
}

// Measures in the panel's own text box, so it overwrites what the box shows. Each stored end is
// the index of a page's last character: if the third line starts at 30 after a space at 29, the
// first end is 29.
void DialogPanel::computePages(Entry& e) {
  // One layout of the whole text: every kLinesPerPage-th line starts a page.
  // (Laying out each prefix in turn took time that grew with the square of
  // the text's length, and the text comes from answers.)
  setTextFont(e.plain);
  const int length = static_cast<int>(e.plain.size());
  int lastSpace = -1;
  int scanned = 0;
  for (int line = kLinesPerPage;; line += kLinesPerPage) {
    const int first = std::min(chat_->getLineOffset(line), length);
    if (first <= 0) break;
    for (; scanned <= std::min(first, length - 1); ++scanned)
      if (e.plain[static_cast<size_t>(scanned)] == U' ') lastSpace = scanned;
    // A line break ends its page; a word that would start the next line
    // starts the next page, and with no space before it the page breaks at
    // the character itself.
    e.pageEnds.push_back(e.plain[static_cast<size_t>(first - 1)] == U'\n' ? first - 1 : std::max(lastSpace, 0));
  }
  // The last end lies past the text: a one-page entry of 12 characters stores 13 and pageEnd gives
  // 14. Typing runs a little beyond the last character before it pauses, and substr cuts the
  // excess.
  e.pageEnds.push_back(length + 1);
  chat_->setText("");
}

// Anything but an array leaves the list empty. The stage is kept as a bare pointer that hide
// reads, so it must live until then.
void DialogPanel::setDialogs(const Json& entries, std::function<void()> callback, stage::StageVo* stage) {
  dialogArray.clear();
  if (entries.is_array()) {
    for (const Json& item : entries) {
      Entry e;
      e.entry = item;
      const std::string html = textOf(item, "Dialogue");
      e.plain = plainText(html);
      e.spans = parseHtmlFlag(html);
      computePages(e);
      dialogArray.push_back(std::move(e));
    }
  }
  callback_ = std::move(callback);
  stage_ = stage;
  dialogIdx = lineIdx = charIdx = 0;
  if (!dialogArray.empty()) showEntryHead();
}

// The pointer leads into dialogArray and goes stale when setDialogs refills it, which the owner's
// callback may do.
const DialogPanel::Entry* DialogPanel::current() const {
  if (dialogIdx < 0 || dialogIdx >= static_cast<int>(dialogArray.size())) return nullptr;
  return &dialogArray[static_cast<size_t>(dialogIdx)];
}

// lineIdx grows by two per page, so lineIdx 4 is page 2, which starts one character after the end
// stored at index 1. The result never exceeds the text's size, because substr throws for a start
// beyond it.
int DialogPanel::pageStart() const {
  const Entry* e = current();
  const int page = lineIdx / kLinesPerPage;
  if (!e || page == 0) return 0;
  const size_t i = std::min(static_cast<size_t>(page - 1), e->pageEnds.size() - 1);
  return std::min(e->pageEnds[i] + 1, static_cast<int>(e->plain.size()));
}

// One past the page's last character: with ends 29 and 51, page 0 gives 30 and page 1 gives 52.
int DialogPanel::pageEnd() const {
  const Entry* e = current();
  if (!e || e->pageEnds.empty()) return 0;
  const size_t i = std::min(static_cast<size_t>(lineIdx / kLinesPerPage), e->pageEnds.size() - 1);
  return e->pageEnds[i] + 1;
}

void DialogPanel::showEntryHead() {
  const Entry* e = current();
  if (!e) return;
  const int side = platform::toInt32(platform::member(e->entry, "Orientations"));
  setTalkerName(textOf(e->entry, "NPC"), side);
  setHead(textOf(e->entry, "Icon"), side);
}

void DialogPanel::show() {
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  if (main) {
    if (home_ && home_->get() == this)
      main->addChild(std::move(*home_));
    else
      main->addChild(this);
  }
  // Undoes an earlier show, so that a second call does not leave two listeners answering the same
  // tap.
  releaseStage();
  if (platform::Stage* s = stage()) {
    s->setMouseChildren(false);
    tapStage_ = s;
    tapId_ = s->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { run(); });
  }
  setVisible(true);
  isShow = true;
}

// charIdx counts over the whole entry, not the page. Each call writes the page again from its
// start up to charIdx, and the first call that finds charIdx beyond the page's end sets pause.
void DialogPanel::update() {
  if (!isShow || pause || completing_) return;
  const Entry* e = current();
  if (!e) return;
  const int end = pageEnd();
  if (charIdx <= end) {
    const int start = pageStart();
    if (charIdx > start)
      setChatContent(e->plain.substr(static_cast<size_t>(start), static_cast<size_t>(charIdx - start)));
    ++charIdx;
    // The first page also stops as soon as the typed text wraps onto a third line, even short of
    // its stored end.
    if (lineIdx == 0 && chat_->numLines() > kLinesPerPage) pause = true;
  } else {
    pause = true;
  }
}

// On a paused page charIdx tells whether text is left: in an entry of 50 characters, 31 is below
// 49, so the tap turns the page.
void DialogPanel::run() {
  if (!isShow) return;
  const Entry* e = current();
  if (!e) return;
  if (pause) {
    const int length = static_cast<int>(e->plain.size());
    if (chat_->numLines() >= kLinesPerPage && charIdx < length - 1) {
      nextLine();
    } else if (dialogIdx + 1 < static_cast<int>(dialogArray.size()) && charIdx >= length - 1) {
      nextDialog();
    } else {
      // The callback may open the next screen; the panel still shows the
      // last page while it runs, and hides afterwards.
      std::function<void()> done = callback_;
      // The callback runs from a copy, because it may replace or clear callback_ through
      // setDialogs or dispose while still running.
      if (done) done();
      hide();
    }
  } else if (!completing_ && charIdx > 0) {
    // A tap before an entry's first update does not get here, as charIdx is still 0. The flag
    // keeps update from typing while the page is filled in.
    completing_ = true;
    const int start = pageStart(), end = pageEnd();
    setChatContent(e->plain.substr(static_cast<size_t>(start), static_cast<size_t>(std::max(0, end - start))));
    charIdx = end;
    pause = true;
    completing_ = false;
  }
}

// Leaves the three positions alone, so the next update writes the page back up to charIdx.
void DialogPanel::guideRun() {
  chat_->setText("");
  pause = false;
  completing_ = false;
  isShow = true;
}

void DialogPanel::nextLine() {
  lineIdx += kLinesPerPage;
  chat_->setText("");
  pause = false;
  isShow = true;
}

// The positions change before showEntryHead, which reads the entry through dialogIdx, and the
// event goes out last, so listeners find the new entry in place. run checks beforehand that a next
// entry exists.
void DialogPanel::nextDialog() {
  charIdx = 0;
  lineIdx = 0;
  ++dialogIdx;
  showEntryHead();
  chat_->setText("");
  isShow = true;
  pause = false;
  platform::Event next(EVENT_NEXT_DIALOG, true);
  dispatchEvent(next);
}

// Can be called repeatedly: after the first call the reference is empty and the cast gives null.
void DialogPanel::releaseStage() {
  // The stage may be going itself (the program ends with a story on
  // screen): then it is no stage any more and is left alone.
  if (auto* s = dynamic_cast<platform::Stage*>(tapStage_.get())) {
    s->setMouseChildren(true);
    s->removeEventListener(tapId_);
  }
  tapStage_.reset();
  tapId_ = 0;
}

void DialogPanel::hide() {
  if (stage_) {
    step = stage_->MapStageDetailId;
    ria::ShareObjManager::getInstance().setStoryStep(step);
  }
  releaseStage();
  isShow = false;
  pause = false;
  // Last: without a home to go back to, the panel may go with its parent.
  if (auto* p = parent()) {
    std::unique_ptr<platform::DisplayObject> owned = p->removeChild(this);
    // The panel goes back only into an empty home slot, so it never replaces another panel there.
    // Otherwise the runtime takes it, since hide may be running inside the panel's own tap
    // handler.
    if (home_ && !*home_)
      home_->reset(static_cast<DialogPanel*>(owned.release()));
    else if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

// Takes 0 for left and any other number for right, so SIDE_LEFT, which is 1, gives the right
// portrait.
platform::Bitmap* DialogPanel::getHeadIcon(int n) const { return n == 0 ? leftHead_ : rightHead_; }

// Both plates are hidden first, so an empty name or another side leaves no plate of the previous
// speaker.
void DialogPanel::setTalkerName(const std::string& name, int side) {
  std::string shown = name;
  replaceAll(shown, "player_name", user::UserInfo::getInstance().userInfoVo.NickName);
  leftPlate_->setVisible(false);
  rightPlate_->setVisible(false);
  platform::Sprite* plate = side == SIDE_LEFT ? leftPlate_ : side == SIDE_RIGHT ? rightPlate_ : nullptr;
  if (!plate || shown.empty()) return;
  util::ExtraTools::setTextField(static_cast<platform::TextField*>(plate->getChildByName("txt_name")), shown,
                                 config::LanConfig::FONT_MB);
  plate->setVisible(true);
}

// The part before the underscore decides: "5_2" is itself the key, while "0_3" becomes "m_0_3" for
// Sex 0 and "f_0_3" otherwise. A first part that is empty or no number counts as 0.
void DialogPanel::setHead(const std::string& icon, int side) {
  leftHead_->setVisible(false);
  rightHead_->setVisible(false);
  leftKey_.clear();
  rightKey_.clear();
  const size_t bar = icon.find('_');
  double k = 0;
  const bool numbered = platform::parseNumber(icon.substr(0, bar), k) && !icon.substr(0, bar).empty();
  if (!numbered) k = 0;
  std::string key;
  if (k == 0) {
    if (icon == "custom") {
      // The owner's own picture: shown on the right unless the entry says
      // left.
      platform::Bitmap* own = side == SIDE_LEFT ? leftHead_ : rightHead_;
      own->setVisible(true);
      return;
    }
    const std::string n = bar == std::string::npos ? std::string() : icon.substr(bar + 1);
    double number = 0;
    platform::parseNumber(n, number);
    key = std::string(user::UserInfo::getInstance().userInfoVo.Sex == 0 ? "m" : "f") + "_0_" +
          std::to_string(static_cast<long long>(number));
  } else {
    key = icon;
  }
  if (side != SIDE_LEFT && side != SIDE_RIGHT) return;
  // The name becomes a file name and an address: only plain names are asked
  // for.
  if (!resource::ImageFactory::isPlainName(key)) return;
  // This refers to the map's own slot: a fetched picture is kept at once, and a null one is asked
  // for again next time.
  auto& picture = cache_[key];
  if (!picture) picture = resource::ImageFactory::getInstance().getStoryData(key);
  platform::Bitmap* head = side == SIDE_LEFT ? leftHead_ : rightHead_;
  head->setBitmapData(picture);
  head->setVisible(true);
  // Without a picture the default size of 437 by 632 applies, which puts the right head at x 523,
  // y 8.
  const double w = picture ? picture->width() : kPortraitWidth;
  const double h = picture ? picture->height() : kPortraitHeight;
  if (side == SIDE_LEFT) {
    leftKey_ = key;
    // Mirroring turns the picture to the left of its origin, so it is placed at x = w to cover 0
    // to w.
    head->setScaleX(-1);
    head->setPosition(w, kScreenHeight - h);
  } else {
    rightKey_ = key;
    head->setScaleX(1);
    head->setPosition(kScreenWidth - w, kScreenHeight - h);
  }
}

// The text must begin at the current page's start, by which the spans are shifted. With a page
// from 30, a span from 35 to 40 and 8 characters typed, from is 5 and to is cut from 11 to 8.
void DialogPanel::setChatContent(const std::u32string& text) {
  if (text.empty()) return;
  const Entry* e = current();
  setTextFont(text);
  if (e) {
    const int start = pageStart(), end = pageEnd();
    const int shown = static_cast<int>(text.size());
    for (const ColourSpan& span : e->spans) {
      if (span.last < span.first || span.first > end || span.last < start) continue;
      const int from = std::clamp(span.first - start, 0, shown);
      const int to = std::clamp(span.last - start + 1, 0, shown);
      if (from >= to) continue;
      platform::TextFormat f;
      f.color = span.colour;
      chat_->setTextFormat(f, from, to);
    }
  }
  chat_->setHeight(chat_->textHeight() + 4);
}

// Unlike hide, this does not return the panel to its home slot. Without a runtime a panel on
// display is destroyed right here, so nothing may touch it afterwards.
void DialogPanel::dispose() {
  releaseStage();
  leftHead_->setBitmapData(nullptr);
  rightHead_->setBitmapData(nullptr);
  cache_.clear();
  callback_ = nullptr;
  stage_ = nullptr;
  isShow = false;
  if (auto* p = parent()) {
    std::unique_ptr<platform::DisplayObject> owned = p->removeChild(this);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    else
      owned.reset();
  }
}

}  // namespace card::story
