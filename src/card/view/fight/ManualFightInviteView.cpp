/*
 * Opens, refills and closes a scrolled list of invitation rows. The two listeners are set once and
 * outlast each opening, whereas init() makes a new clip and list that dispose() takes away again.
 * A null list_ or clip_ marks the closed state, and the handlers test for it.
 */
#include "card/view/fight/ManualFightInviteView.h"

#include <any>

#include "card/res/fight/DuelClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/app/Runtime.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace card::fight {

ManualFightInviteView::ManualFightInviteView(ManualFightInviteInfo::Answer answer) : answer_(std::move(answer)) {
  setName("ManualFightInviteView");
  // The list scrolls once per frame while it is open.
  addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { update(); });
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    for (auto* at = dynamic_cast<platform::DisplayObject*>(e.target()); at && at != this; at = at->parent()) {
      // Only a close button directly on the clip counts, so a child of that name deeper inside a
      // row would not close the list.
      if (at->name() != "btn_close" || !clip_ || at->parent() != clip_) continue;
      dispose();
      // Called after dispose(), so isOpen() is already false for the listener, which may open the
      // list again.
      if (closed) closed();
      return;
    }
  });
}

ManualFightInviteView::~ManualFightInviteView() = default;

void ManualFightInviteView::init(const std::deque<platform::Json>& invites) {
  // Clears an earlier opening so that clips do not pile up. It also hides the view, so showing it
  // has to come afterwards.
  dispose();
  setVisible(true);
  clip_ = addChild(res::DuelClips::inviteList());
  auto list = std::make_unique<util::VerticalAchSlide>(550, 450);
  list->setName("list_invites");
  list->setPosition((res::DuelClips::kListWidth - 550) / 2, 66);
  list_ = clip_->addChild(std::move(list));
  fill(invites);
}

void ManualFightInviteView::fill(const std::deque<platform::Json>& invites) {
  if (!list_) return;
  std::vector<util::SlideDatum> data;
  for (const platform::Json& invite : invites) data.emplace_back(invite);
  // The row maker captures this copy rather than the view, so it does not depend on the view's
  // lifetime.
  ManualFightInviteInfo::Answer answer = answer_;
  list_->setItems(
      std::move(data),
      [answer](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<ManualFightInviteInfo>(answer);
        // The cast throws for any other type, so the data must be filled with Json values, as the
        // loop above does.
        row->setData(std::any_cast<platform::Json>(d));
        return row;
      },
      nullptr, 5, 3);
}

void ManualFightInviteView::update() {
  if (list_) list_->update();
}

void ManualFightInviteView::updateList(const std::deque<platform::Json>& invites) {
  if (!list_) return;
  list_->dispose();
  list_->datas.clear();
  fill(invites);
}

void ManualFightInviteView::dispose() {
  // The list belongs to the clip, so its pointer is cleared before the clip goes; the frame
  // handler then finds null.
  if (list_) list_->setNull();
  list_ = nullptr;
  // The close may come from inside the clip's own tap: the clip goes at the
  // end of the frame. The view itself stays with the lobby, hidden.
  if (clip_) {
    // Without a running Runtime the clip is destroyed at the end of this block instead.
    std::unique_ptr<platform::DisplayObject> owned = removeChild(clip_);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
  clip_ = nullptr;
  setVisible(false);
}

}  // namespace card::fight
