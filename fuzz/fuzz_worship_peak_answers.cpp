// Arbitrary texts as worship's and the peak arena's answers: the worship
// list on the worship screen with its countdown stepped, a worship's reward;
// the peak arena's teams of both sides (at most four each, numbered 1 to 4),
// a team's re-read, the cards offered for a team, the rivals and ranks, and
// the shop's goods split between its two lists. The static cards come from
// the same text when it reads as a card table, so the card fix-up meets
// level lists of every length. No crash, no hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/controller/peakArena/PeakArenaSellController.h"
#include "card/factory/VoFactory.h"
#include "card/model/peakArena/PeakArenaModel.h"
#include "card/view/pvp/WorshipView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"

namespace {
struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<card::pvp::WorshipView> worship = std::make_unique<card::pvp::WorshipView>();
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  using platform::Json;
  using platform::member;
  using card::peakArena::PeakArenaModel;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json answer = Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& body = member(answer, "data");

  // Worship: the list, a few seconds of countdown, a reward.
  world.worship->setPlayers(member(body, "WorshipUsers"));
  for (int s = 0; s < 3; ++s) {
    world.runtime->advance(1000);
    world.worship->tick();
  }
  for (int slot = 0; slot <= 4; ++slot)
    if (world.worship->cdTime(slot) < 0) __builtin_trap();
  world.worship->worshipRes(platform::toInt32(member(body, "Coins")), platform::toInt32(member(body, "JB")));

  // The peak arena.
  (void)card::factory::VoFactory::initCard(answer);
  (void)card::factory::VoFactory::initRune(answer);
  auto& model = PeakArenaModel::getInstance();
  auto& info = model.m_cardInfo;
  PeakArenaModel::setSide(member(body, "DefCardGroup"), info.cardDefGroups, info.cardDefGroupsId);
  PeakArenaModel::setSide(member(body, "AttCardGroup"), info.cardAttGroups, info.cardAttGroupsId);
  for (const auto* side : {&info.cardDefGroups, &info.cardAttGroups}) {
    if (side->size() > PeakArenaModel::kTeamsPerSide) __builtin_trap();
    for (size_t i = 0; i < side->size(); ++i)
      if ((*side)[i]->group != int32_t(i + 1)) __builtin_trap();
  }
  (void)model.refillTeam(body);
  for (int side : {0, 1})
    for (int32_t group = 0; group <= 5; ++group) (void)model.offeredCards(member(body, "Cards"), side, group);
  model.obj2Vo(body);
  std::vector<card::peakArena::PeakArenaGoods> left, right;
  const auto goods = PeakArenaModel::readGoods(answer);
  card::peakArena::PeakArenaSellController::split(goods, left, right);
  if (left.size() > 3 || left.size() + right.size() != goods.size()) __builtin_trap();
  return 0;
}
