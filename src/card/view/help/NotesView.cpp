/*
 * Builds two screens in code, a scrolling list of note titles and a scrolling note text, on a
 * common background with a return button. Each screen owns a touch scroller whose SCROLL events
 * are turned into a row offset in the list and into a line number in the detail text. Clicks are
 * caught on the whole screen and traced up from the object hit, then passed on through
 * callMethod(). The scroll range depends on the content, so setData() and showDetail() set it anew
 * after filling the screen.
 */
#include "card/view/help/NotesView.h"

#include "card/config/LanConfig.h"
#include "card/res/StaticText.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/TouchVerticalScroll.h"
#include <algorithm>
#include <cmath>
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::help {

namespace {
platform::TextField* addText(platform::DisplayObjectContainer& parent, const char* name, double x, double y, double w,
                             double h, double size, bool multiline) {
  return res::addStaticText(parent, name, x, y, w, h, size, multiline);
}

// The field must exist, as it is used unchecked.
void setText(platform::TextField* t, const std::string& text) {
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, config::LanConfig::FONT_MB);
}

// The full-screen background and the return button every notes screen has.
void frame(ria::ViewComponent& view) {
  view.graphics().beginFill(0x1A1410);
  view.graphics().drawRect(0, 0, 960, 640);
  view.graphics().endFill();
  auto* back = view.addNew<platform::Sprite>();
  back->setName("btn_back");
  back->setButtonMode(true);
  back->setPosition(820, 16);
  back->graphics().beginFill(0x5A4630);
  back->graphics().drawRoundRect(0, 0, 120, 56, 14);
  back->graphics().endFill();
  setText(addText(*back, "txt_label", 0, 12, 120, 32, 20, false), "BACK");
}
}  // namespace

NotesListView::NotesListView(std::string clipClass, double titleSize, double rowGap)
    : clipClass_(std::move(clipClass)), titleSize_(titleSize), rowGap_(rowGap) {
  setName(clipClass_);
  frame(*this);
  // At index 0 the rows lie beneath the button and the header, so dragged rows slide under them.
  rows_ = addChildAt(std::make_unique<platform::Sprite>(), 0);
  rows_->setName("rows");
  auto* head = addNew<platform::Sprite>();
  head->setName("mc_head");
  head->graphics().beginFill(0x3A2A1A);
  head->graphics().drawRect(0, 0, 800, 90);
  head->graphics().endFill();
  scroll_ = std::make_unique<util::TouchVerticalScroll>(this);
  scroll_->addEventListener(util::ScrollEvent::SCROLL, [this](platform::Event& e) {
    if (auto* s = dynamic_cast<util::ScrollEvent*>(&e)) rows_->setY(s->position);
  });
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        e.stopPropagation();
        // The object hit may be a label inside a button or row, so the walk climbs through its
        // parents until one is known or the screen itself is reached.
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent()) {
          if (o->name() == "btn_back") return callMethod("back", static_cast<ria::ViewComponent*>(this));
          if (o->parent() == rows_) {
            // Rows are added in the order of the notes, so the child index is also the note's
            // index.
            for (int i = 0; i < rows_->numChildren(); ++i)
              if (rows_->getChildAt(i) == o) return callMethod("detail", i);
          }
        }
      },
      false, 0, this);
}

NotesListView::~NotesListView() = default;

void NotesListView::dispose() {
  if (scroll_) scroll_->free();
}

double NotesListView::rowsOffset() const { return rows_->y(); }

void NotesListView::setData(const std::vector<Note>& notes) {
  rows_->removeChildren();
  // The header is 90 high, which leaves 10 above the first row.
  double y = 100;
  for (const Note& note : notes) {
    auto* row = rows_->addNew<platform::Sprite>();
    row->setName("HelpItemMc");
    row->setButtonMode(true);
    row->setPosition(60, y);
    row->graphics().beginFill(0x4A3A28);
    row->graphics().drawRoundRect(0, 0, 840, titleSize_ + 30, 14);
    row->graphics().endFill();
    setText(addText(*row, "txt_title", 20, 10, 800, titleSize_ * 1.4, titleSize_, false), note.title);
    // With title size 30 the plate is 60 high; if nothing juts out of it, a gap of 10 puts rows at
    // 100, 170 and 240.
    y += row->height() + rowGap_;
  }
  if (notes.empty()) return;
  // Rows that end above the stage's bottom leave the screen's own height:
  // the list then moves only under the finger and springs back.
  rows_->setY(0);
  // The rows go back to 0 before this, since height() would otherwise measure them at their
  // dragged offset.
  scroll_->setParam(640, std::max(640.0, height()), 0);
}

size_t NotesListView::rowCount() const { return static_cast<size_t>(rows_->numChildren()); }

NotesDetailView::NotesDetailView(std::string clipClass, double titleSize)
    : clipClass_(std::move(clipClass)), titleSize_(titleSize) {
  setName(clipClass_);
  frame(*this);
  addText(*this, "txt_title", 60, 20, 740, titleSize_ * 1.4, titleSize_, false);
  addText(*this, "txt_content", 60, 110, 840, 500, 34, true);
  scroll_ = std::make_unique<util::TouchVerticalScroll>(this);
  scroll_->addEventListener(util::ScrollEvent::SCROLL, [this](platform::Event& e) {
    auto* s = dynamic_cast<util::ScrollEvent*>(&e);
    platform::TextField* t = body();
    if (!s || !t) return;
    // At least 1, because std::clamp needs its upper bound not below the lower.
    const int last = std::max(1, t->maxScrollV());
    t->setScrollV(std::clamp(static_cast<int>(std::ceil(-s->position / kLineStep)), 1, last));
  });
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        e.stopPropagation();
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent())
          if (o->name() == "btn_back") return callMethod("back", static_cast<ria::ViewComponent*>(this));
      },
      false, 0, this);
}

NotesDetailView::~NotesDetailView() = default;

platform::TextField* NotesDetailView::body() const {
  return dynamic_cast<platform::TextField*>(getChildByName("txt_content"));
}

void NotesDetailView::dispose() {
  if (scroll_) scroll_->free();
}

void NotesDetailView::showDetail(const Note& note) {
  setText(dynamic_cast<platform::TextField*>(getChildByName("txt_title")), note.title);
  platform::TextField* t = body();
  setText(t, note.body);
  // Back to the first line before measuring: only then does bottomScrollV() equal the number of
  // visible lines.
  t->setScrollV(1);
  const double visible = t->bottomScrollV();
  const double last = std::max(1, t->maxScrollV());
  scroll_->setParam(kLineStep * visible, kLineStep * (last + visible), 0);
}

}  // namespace card::help
