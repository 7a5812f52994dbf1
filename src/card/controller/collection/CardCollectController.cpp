/*
 * Passes the screen's taps on to the model as requests and hands the answers to the screen. init()
 * only asks for the list; the screen is made when getInfoRes brings it and is reused until
 * closeViewAction drops it. An answer can arrive after that, so the methods taking one look the
 * view up anew.
 */
#include "card/controller/collection/CardCollectController.h"

#include "card/controller/app/Application.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/model/collection/CardCollectModel.h"
#include "card/view/collection/CardCollectView.h"
#include "card/view/guide/GuideMessage.h"
#include "card/vo/card/CardVo.h"

namespace card::collection {

// Defined here, where CardCollectView is a complete type; the header only forward-declares it.
CardCollectController::CardCollectController() = default;

CardCollectController::~CardCollectController() {
  view_.drop();
}

const ria::ActionTable<CardCollectController>& CardCollectController::actions() {
  static const ria::ActionTable<CardCollectController> table{
      RIA_OP(getCardCollectInfoAction),
      RIA_OP(collectCardAction),
      RIA_OP(closeViewAction),
  };
  return table;
}

void CardCollectController::init() { CardCollectModel::getInstance().getInfo(); }

void CardCollectController::getInfoRes(const platform::Json& entries) {
  CardCollectView* v = view_.get();
  if (!v) {
    platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
    // Leaves before make(), so an answer without a main container creates no screen.
    if (!main) return;
    v = view_.make();
    v->setContainer(this);
    view_.putOn(main);
  }
  v->setInfo(entries);
}

void CardCollectController::getCardCollectInfoAction(int32_t activityId) {
  CardCollectModel::getInstance().getCardCollectInfoReq(activityId);
}

void CardCollectController::setCardCollectInfo(const platform::Json& materials) {
  if (CardCollectView* v = view_.get()) v->setCollectCardInfo(materials);
}

void CardCollectController::collectCardAction(int32_t activityId) {
  CardCollectModel::getInstance().collectCardReq(activityId);
}

void CardCollectController::collectCardRes() {
  CardCollectView* v = view_.get();
  // The card comes from the screen, so after closing there is nothing to announce.
  if (!v || !v->targetCardVo()) return;
  guide::GuideMessageController::getInstance().scrollAlert(v->targetCardVo(), platform::Json(1),
                                                           guide::GuideMessage::CARD);
}

void CardCollectController::closeViewAction() {
  CardCollectView* v = view_.get();
  if (!v) return;
  v->dispose();
  // The view lives on to the end of the frame; without its container it no longer reaches this
  // controller.
  v->setContainer(nullptr);
  // At the end of the frame: its close button is the one closing it.
  view_.drop();
}

void CardCollectController::update() {
  if (CardCollectView* v = view_.get(); v && v->stage()) v->update();
}

}  // namespace card::collection
