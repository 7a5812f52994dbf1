#include "card/controller/upgrade/StrengController.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "card/model/cardGroup/UserCards.h"
#include "card/model/upgrade/UpgradeModel.h"
#include "card/view/card/ItemManager.h"
#include "platform/core/Value.h"

namespace card::upgrade {

namespace {

// Cut toward zero into 32 bits; out-of-range sums from odd answers stop at
// the ends instead of being undefined.
int32_t cut(double v) {
  if (std::isnan(v)) return 0;
  v = std::trunc(v);
  v = std::clamp(v, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(v);
}

using CardPtr = std::shared_ptr<card::CardVo>;
using RunePtr = std::shared_ptr<card::RuneVo>;

template <class T>
std::vector<std::shared_ptr<T>> recordsOf(const std::vector<std::any>& items) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& i : items)
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&i); p && *p) out.push_back(*p);
  return out;
}

// Materials are consumed, so each must still be one the latest list
// offered, and a card locked in the meantime is never sent.
bool stillOffered(const std::vector<CardPtr>& materials) {
  const auto& offered = UpgradeModel::getInstance().freeCards;
  for (const auto& m : materials) {
    if (m->Lock == 1) return false;
    if (std::none_of(offered.begin(), offered.end(), [&](const CardPtr& o) { return o->UserCardId == m->UserCardId; }))
      return false;
  }
  return true;
}

bool stillOffered(const std::vector<RunePtr>& materials) {
  const auto& offered = UpgradeModel::getInstance().freeRunes;
  for (const auto& m : materials)
    if (std::none_of(offered.begin(), offered.end(), [&](const RunePtr& o) { return o->UserRuneId == m->UserRuneId; }))
      return false;
  return true;
}

}  // namespace

double StrengController::cardExpRatio(int32_t color) {
  static constexpr double kRatio[] = {0.6, 0.7, 0.8, 0.9, 1.0};
  return color >= 1 && color <= 5 ? kRatio[color - 1] : 0;
}

int32_t StrengController::cardCoins(int32_t color) {
  static constexpr int32_t kCoins[] = {2, 3, 5, 8, 10};
  return color >= 1 && color <= 5 ? kCoins[color - 1] : 0;
}

int32_t StrengController::cardCoinEstimate(const card::CardVo& target, const std::vector<CardPtr>& materials,
                                           double bonusPercent) {
  if (materials.empty()) return 0;
  int32_t exp = 0;
  for (const auto& m : materials) {
    if (!m) continue;
    exp = cut(exp + (double(m->Exp) + double(m->BaseExp)) * (1 + bonusPercent / 100) * cardExpRatio(m->Color));
  }
  const int32_t coins = cut(double(cardCoins(target.Color)) * exp);
  return coins / 10 * 10;
}

double StrengController::strengExpAdd() const {
  // A player outside any legion gets a data without the field: no bonus.
  return platform::toNumber(platform::member(legionInfo, "StrengExpAdd"));
}

void StrengController::init(int /*kind*/) {
  auto& model = UpgradeModel::getInstance();
  model.getLegionInfo();
  model.getUserCardGroup();
}

void StrengController::strengCardFreeCountAction(const CardPtr& target, const std::vector<CardPtr>& materials) {
  estimate_ = target ? cardCoinEstimate(*target, materials, strengExpAdd()) : 0;
}

void StrengController::strengRuneFreeAction(const RunePtr& target, const std::vector<RunePtr>& materials) {
  // Each change of the choice makes every estimate still under way stale.
  const uint64_t ticket = ++runeTicket_;
  if (!target || materials.empty()) {
    estimate_ = 0;
    return;
  }
  UpgradeModel::getInstance().strengRuneEstimate(target->UserRuneId,
                                                 cardGroup::joinIds(cardGroup::userRuneIds(materials)), ticket);
}

void StrengController::runeFreeRes(uint64_t ticket, int32_t coins) {
  if (ticket != runeTicket_) return;
  estimate_ = coins;
}

void StrengController::strengPreviewAction(const std::any& target, const std::vector<std::any>& materials, int kind) {
  auto& model = UpgradeModel::getInstance();
  if (kind == card::ItemManager::CARD) {
    const auto* t = std::any_cast<CardPtr>(&target);
    auto ms = recordsOf<card::CardVo>(materials);
    if (t && *t && !ms.empty()) model.strengCardPreview(*t, cardGroup::joinIds(cardGroup::userCardIds(ms)));
  } else {
    const auto* t = std::any_cast<RunePtr>(&target);
    auto ms = recordsOf<card::RuneVo>(materials);
    if (t && *t && !ms.empty()) model.strengRunePreview(*t, cardGroup::joinIds(cardGroup::userRuneIds(ms)));
  }
}

bool StrengController::startStrengAction(const std::any& target, const std::vector<std::any>& materials, int kind) {
  auto& model = UpgradeModel::getInstance();
  if (kind == card::ItemManager::CARD) {
    const auto* t = std::any_cast<CardPtr>(&target);
    auto ms = recordsOf<card::CardVo>(materials);
    if (!t || !*t || ms.empty() || !stillOffered(ms)) return false;
    model.cardUpgrade(*t, cardGroup::joinIds(cardGroup::userCardIds(ms)));
    return true;
  }
  const auto* t = std::any_cast<RunePtr>(&target);
  auto ms = recordsOf<card::RuneVo>(materials);
  if (!t || !*t || ms.empty() || !stillOffered(ms)) return false;
  model.runeUpgrade(*t, cardGroup::joinIds(cardGroup::userRuneIds(ms)));
  return true;
}

void StrengController::cardPreviewRes(const CardPtr& card, int32_t level, int32_t exp) {
  if (!card) return;
  CardPtr copy = card->clone();
  copy->Level = level;
  copy->Exp = exp;
  result_ = Result{std::any(copy), level, exp, true, copy->isTopLevel()};
}

void StrengController::runePreviewRes(const RunePtr& rune, int32_t level, int32_t exp) {
  if (!rune) return;
  RunePtr copy = rune->clone();
  copy->Level = level;
  copy->Exp = exp;
  result_ = Result{std::any(copy), level, exp, true, copy->isTopLevel()};
}

void StrengController::cardStrengResult(const CardPtr& card, int32_t level, int32_t exp) {
  if (!card) return;
  card->Level = level;
  card->Exp = exp;
  card->applyLevelStats();
  result_ = Result{std::any(card), level, exp, false, card->isTopLevel()};
  estimate_ = 0;
}

void StrengController::runeStrengResult(const RunePtr& rune, int32_t level, int32_t exp) {
  if (!rune) return;
  rune->Level = level;
  rune->Exp = exp;
  result_ = Result{std::any(rune), level, exp, false, rune->isTopLevel()};
  estimate_ = 0;
}

}  // namespace card::upgrade
