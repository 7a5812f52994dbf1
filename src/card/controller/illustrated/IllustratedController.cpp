/*
 * Moves ownership of one screen between this controller and the main clip. init makes the screen
 * and asks the model for the owned ids, addView fills it and hands it to the main clip,
 * closeIllustratedAction takes it back and setNullAction lets it go. offscreen_ owns the screen
 * only while no parent does; the weak illustratedView follows it in both places.
 */
#include "card/controller/illustrated/IllustratedController.h"

#include "card/controller/app/Application.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/resource/ImageFactory.h"
#include "card/view/card/ItemManager.h"
#include "card/view/illustrated/IllustratedView.h"
#include "platform/app/Runtime.h"

namespace card::illustrated {

namespace {

std::function<platform::DisplayObjectContainer*()>& mainClipSource() {
  static std::function<platform::DisplayObjectContainer*()> source;
  return source;
}

}  // namespace

const ria::ActionTable<IllustratedController>& IllustratedController::actions() {
  static const ria::ActionTable<IllustratedController> table{
      RIA_OP(closeIllustratedAction),
      RIA_OP(setNullAction),
  };
  return table;
}

void IllustratedController::setMainClipSource(std::function<platform::DisplayObjectContainer*()> source) {
  mainClipSource() = std::move(source);
}

// Defined here, where IllustratedView is a complete type: the unique_ptr member could not destroy
// the type the header only declares.
IllustratedController::IllustratedController() = default;
IllustratedController::~IllustratedController() = default;

platform::DisplayObjectContainer* IllustratedController::mainClip() const {
  // A source that is set decides alone: when it returns null there is no fallback to the
  // application's clip, and addView stops before attaching the screen.
  if (mainClipSource()) return mainClipSource()();
  return app::Application::getInstance().mainMc();
}

void IllustratedController::init(int kind) {
  if (!illustratedView) {
    offscreen_ = std::make_unique<IllustratedView>();
    offscreen_->setContainer(this);
    illustratedView = offscreen_.get();
  }
  addIllustratedView(kind);
}

void IllustratedController::addIllustratedView(int kind) {
  if (kind == card::ItemManager::CARD)
    IllustratedModel::getInstance().getUserCard();
  else
    IllustratedModel::getInstance().getUserRune();
}

void IllustratedController::addView(const Ids& ids, const IdSet& idSet, int kind) {
  IllustratedView* view = illustratedView.get();
  // Ids that arrive after setNullAction find no screen and are dropped.
  if (!view) return;
  if (kind == card::ItemManager::CARD)
    cardIllustratedAction(ids, idSet);
  else
    runeIllustratedAction(ids, idSet);
  platform::DisplayObjectContainer* main = mainClip();
  if (!main) return;
  // The first showing hands over ownership. A screen already on a parent is owned there, so only
  // its plain pointer is passed.
  if (offscreen_)
    main->addChild(std::move(offscreen_));
  else
    main->addChild(view);
}

void IllustratedController::cardIllustratedAction(const Ids& ids, const IdSet& idSet) {
  if (auto* view = illustratedView.get()) view->callCardIllustrated(IllustratedModel::getInstance().cardIlls, ids, idSet);
}

void IllustratedController::runeIllustratedAction(const Ids& ids, const IdSet& idSet) {
  if (auto* view = illustratedView.get()) view->callRuneIllustrated(IllustratedModel::getInstance().runeIlls, ids, idSet);
}

void IllustratedController::update() {
  IllustratedView* view = illustratedView.get();
  if (view && view->stage()) view->update();
}

void IllustratedController::closeIllustratedAction() {
  IllustratedView* view = illustratedView.get();
  if (view && view->parent() && !offscreen_) {
    // The returned owner must be kept: dropping it would destroy the screen before setNullAction
    // can call setNull on it.
    std::unique_ptr<platform::DisplayObject> owned = view->parent()->removeChild(view);
    offscreen_.reset(static_cast<IllustratedView*>(owned.release()));
  }
  resource::ImageFactory::getInstance().disposeCardAndRuneBitmapData();
}

// Expects closeIllustratedAction to have run: with the screen still on the main clip offscreen_ is
// empty, so the reference would be dropped and the screen left showing.
void IllustratedController::setNullAction() {
  if (IllustratedView* view = illustratedView.get()) view->setNull();
  illustratedView.reset();
  // The return button's own tap is still being dispatched: the screen goes
  // at the end of the frame.
  if (offscreen_) {
    // With no runtime the reset below destroys the screen at once; after the move it finds nothing
    // to delete.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(offscreen_)));
    offscreen_.reset();
  }
  IllustratedModel::getInstance().clear();
}

}  // namespace card::illustrated
