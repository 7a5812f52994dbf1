/*
 * Puts up the rating prompt for a store address and remembers that the player is done with it.
 * ratingUrlRes() keeps the address that toRatingAction() opens later, so it has to come first.
 * Both actions can set the same mark in ShareObjManager, but only closeAction() removes the
 * prompt.
 */
#include "card/controller/social/RatingController.h"

#include "card/controller/app/Application.h"
#include "card/view/social/RatingView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/ports/WebAddress.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::social {

const ria::ActionTable<RatingController>& RatingController::actions() {
  static const ria::ActionTable<RatingController> table{RIA_OP(toRatingAction), RIA_OP(closeAction)};
  return table;
}

std::function<platform::DisplayObjectContainer*()>& RatingController::mainClipSource() {
  static std::function<platform::DisplayObjectContainer*()> source;
  return source;
}

RatingController::RatingController() = default;
RatingController::~RatingController() = default;

void RatingController::ratingUrlRes(const std::string& address) {
  url = address;
  platform::DisplayObjectContainer* main =
      mainClipSource() ? mainClipSource()() : app::Application::getInstance().mainMc();
  if (!main) return;
  // A second address replaces the first and reuses the prompt already shown.
  RatingView* view = view_.get();
  if (!view) {
    auto made = std::make_unique<RatingView>();
    made->setContainer(this);
    view = main->addChild(std::move(made));
    view_ = view;
  }
  // Centres on the point 480, 320: a prompt 400 wide and 200 high lands at 280, 220.
  view->setPosition(480 - view->width() / 2, 320 - view->height() / 2);
}

void RatingController::toRatingAction() {
  // Only a store page on the web opens, and only an opened page counts as rated.
  std::string why;
  // A refused address, an empty one for instance, leaves the mark unset.
  if (!platform::isWebAddress(url, &why)) {
    platform::Log::warn("rating", "the store address is no web address: " + why);
    return;
  }
  if (platform::PortResult opened = platform::Ports::browser().open(url); !opened) {
    platform::Log::warn("rating", "no browser opened: " + opened.error);
    return;
  }
  ria::ShareObjManager::getInstance().setRating(true);
}

// The mark follows the tick alone and is set even when no prompt is on screen. The view is
// released later, as its own button may have called this.
void RatingController::closeAction(bool tick) {
  if (RatingView* view = view_.get()) {
    if (view->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
      if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  view_.reset();
  if (tick) ria::ShareObjManager::getInstance().setRating(true);
}

}  // namespace card::social
