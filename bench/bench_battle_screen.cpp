// One battle tick on the real battle screen with a full field (10 cards a
// side, five in view), HP changes running on every card and two skill
// effects playing: the screen's step, and the step with the redraw of the
// 960x640 board. Goal: under 4 ms a tick.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>

#include "card/controller/fight/FightController.h"
#include "card/view/fight/FightView.h"
#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

namespace {

using card::fight::FightCard;
using card::fight::FightController;
using card::fight::FightScreenRegion;
using card::fight::FightTarget;
using card::fight::FightView;

struct Board {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>());
  std::unique_ptr<platform::Stage> stage = std::make_unique<platform::Stage>();
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 960, 640);
  FightView* view = nullptr;
  std::vector<FightCard*> cards;

  Board() {
    view = stage->addNew<FightView>();
    auto& fc = FightController::getInstance();
    for (int side = 0; side < 2; ++side) {
      auto& region = side == 0 ? view->playerCardRegion() : view->opponentCardRegion();
      for (int i = 0; i < 10; ++i) {
        auto vo = std::make_shared<card::card::CardVo>();
        vo->CardId = 100 + i;
        vo->CardName = "Card " + std::to_string(i);
        vo->HP = 1000;
        vo->Attack = 200;
        vo->HpArray = {1000};
        vo->AttackArray = {200};
        auto* card = static_cast<FightCard*>(view->makeCard(vo));
        card->UUID = (side == 0 ? "atk_" : "def_") + std::to_string(i);
        fc.allFightCards[card->UUID] = card;
        region.createCard(*card);
        region.addCardToFightPos(*card, region.getLastEmptyIdxOfFightArea());
        cards.push_back(card);
      }
      region.animationStatus = FightScreenRegion::ANIMATION_NONE;
    }
    for (int i = 0; i < 8; ++i) view->updateHandler();
  }
  ~Board() {
    FightController::getInstance().allFightCards.clear();
    cairo_surface_destroy(target);
  }

  // Keeps the effects running: two skills, and HP changes on every card.
  void keepBusy() {
    for (const char* type : {"0_0", "0_1"})
      if (!view->effectLayer().skillPlayer(type)->isPlaying)
        view->showSkillEffect(type, {FightTarget{cards[static_cast<size_t>(type[2] - '0')], nullptr}}, false);
    if (!cards.front()->hpFlag) {
      for (auto* c : cards) c->hpChanged(-1);
      view->playerCardRegion().animationStatus = FightScreenRegion::ANIMATION_CARD_EFFECT;
    }
  }
};

void BM_BattleTickStep(benchmark::State& state) {
  Board b;
  for (auto _ : state) {
    b.keepBusy();
    b.view->updateHandler();
  }
}
BENCHMARK(BM_BattleTickStep)->Unit(benchmark::kMicrosecond);

void BM_BattleTickStepAndRedraw(benchmark::State& state) {
  Board b;
  for (auto _ : state) {
    b.keepBusy();
    b.view->updateHandler();
    b.stage->renderTo(b.target);
  }
}
BENCHMARK(BM_BattleTickStepAndRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
