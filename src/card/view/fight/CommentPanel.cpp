/*
 * Sends queued texts across the screen in text fields that are children of this panel. A text
 * waits in queue_, gets a field in setCommentMove and travels in moving_ with each
 * updateMovingText; once it is out, its field is hidden and kept in free_ for a later text. Both
 * lists hold bare pointers, so a field taken off the panel must leave them too.
 */
#include "card/view/fight/CommentPanel.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/util/FontUtil.h"
#include "card/util/Random.h"
#include "platform/core/Random.h"
#include "platform/display/TextField.h"

namespace card::fight {

CommentPanel::CommentPanel() {
  setMouseEnabled(false);
  setMouseChildren(false);
}

CommentPanel::~CommentPanel() = default;

void CommentPanel::addComment(const std::string& text) {
  while (queue_.size() >= MAX_WAITING_COMMENTS) queue_.pop_front();
  queue_.push_back(text);
}

void CommentPanel::updateMovingText() {
  // Counted before a new comment starts, so the newcomer stays at 960 for this tick and first
  // moves on the next.
  const size_t n = moving_.size();
  if (n <= MAX_COMMENT_NUM && !queue_.empty()) {
    std::string text = std::move(queue_.front());
    queue_.pop_front();
    setCommentMove(text);
  }
  for (size_t i = 0; i < n && i < moving_.size(); ++i) {
    platform::TextField* t = moving_[i];
    if (t->x() <= -t->width()) {
      // The pass ends with the comment that left: the ones after it wait a
      // tick, as they always did.
      moving_.erase(moving_.begin() + static_cast<std::ptrdiff_t>(i));
      t->setPosition(960, 0);
      t->setVisible(false);
      free_.push_back(t);
      return;
    }
    t->setX(t->x() - SPEED);
  }
}

void CommentPanel::setCommentMove(const std::string& text) {
  platform::TextField* t = nullptr;
  if (!free_.empty()) {
    t = free_.back();
    free_.pop_back();
  } else {
    t = addNew<platform::TextField>();
    t->setSelectable(false);
    t->setWordWrap(false);
    t->setMouseEnabled(false);
  }
  t->setVisible(true);
  platform::TextFormat format;
  format.size = 40;
  // The default channel ranges always parse, so the fallback is never seen.
  format.color = ::card::util::Random::color().valueOr(0xFFFFFF);
  t->setDefaultTextFormat(format);
  t->setText(text);
  t->setTextFormat(format);
  ::card::util::FontUtil::setEmbeddedFons(t, text, ::card::config::LanConfig::FONT_MB);
  // Measured only now, because text, format and font decide the size; the overlap test and the
  // exit on the left both rely on it.
  t->setWidth(t->textWidth() + 10);
  t->setHeight(t->textHeight() + 5);
  t->setX(960);
  // A field 50 high leaves a span of 510, so y lies between 40 and 550; one taller than the band
  // gets 0 and sits at UP_LINE.
  const double span = std::max(0.0, DOWN_LINE - UP_LINE - t->height());
  // The new field is not in moving_ yet, so it is not compared with itself. Only comments whose
  // right edge is still beyond 960 can collide.
  auto overlaps = [&](double y) {
    return std::any_of(moving_.begin(), moving_.end(), [&](platform::TextField* m) {
      return m->x() < t->x() + t->width() && t->x() < m->x() + m->width() && m->y() < y + t->height() &&
             y < m->y() + m->height();
    });
  };
  double y = UP_LINE + platform::random() * span;
  // A bounded number of draws: a full band takes the last one drawn.
  for (int tries = 0; tries < 32 && overlaps(y); ++tries) y = UP_LINE + platform::random() * span;
  t->setY(y);
  moving_.push_back(t);
}

void CommentPanel::dispose() {
  for (auto* t : moving_) removeChild(t);
  for (auto* t : free_) removeChild(t);
  moving_.clear();
  free_.clear();
  queue_.clear();
}

}  // namespace card::fight
