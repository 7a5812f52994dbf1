// Arbitrary texts as the sale's, the temple's and the fragment board's
// answers: the price of a choice, the deck and list answers of the sell
// screen, the temple's enter and meditation replies on the board, the
// one-key result list and a sweep's awards, the fragment counts and the
// static runes of the exchange, and a board answer on the nine cells with a
// tap on each. The board never has more than ten awards, every cell gets a
// tip, and every award code gets a label. No crash, no hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/factory/VoFactory.h"
#include "card/model/muse/MuseModel.h"
#include "card/model/sell/SellModel.h"
#include "card/view/fragment/FragmentView.h"
#include "card/view/muse/ExchangeView.h"
#include "card/view/muse/MuseAwards.h"
#include "card/view/muse/MuseResultView.h"
#include "card/view/muse/MuseView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/time/Clock.h"

namespace {
struct World {
  std::unique_ptr<platform::Runtime> runtime =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>(0));
  std::unique_ptr<card::muse::MuseView> board = std::make_unique<card::muse::MuseView>();
  std::unique_ptr<card::muse::MuseResultView> result = std::make_unique<card::muse::MuseResultView>();
  std::unique_ptr<card::muse::ExchangeView> exchange = std::make_unique<card::muse::ExchangeView>();
  std::unique_ptr<card::fragment::FragmentView> fragments = std::make_unique<card::fragment::FragmentView>();
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  using platform::Json;
  using platform::member;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Json answer = Json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const Json& body = member(answer, "data");

  // The sell screen.
  (void)card::sell::SellModel::saleValue(answer);
  auto& sell = card::sell::SellModel::getInstance();
  sell.groupRes(answer);
  (void)sell.cardsRes(answer);
  (void)sell.runesRes(answer);

  // The temple's board: enter, then a meditation.
  world.board->setEnterData(body);
  world.board->museAward(body);
  if (world.board->freeSeats() < 0 || world.board->freeSeats() > card::muse::MuseView::kSeats) __builtin_trap();
  for (int seat = 0; seat < card::muse::MuseView::kSeats; ++seat) (void)world.board->seatLabel(seat);
  const int type = platform::toInt32(member(body, "Type"));
  const int value = platform::toInt32(member(body, "Value"));
  if (card::muse::MuseAwards::boardLabel(type, value).empty()) __builtin_trap();
  if (card::muse::MuseAwards::boardPicture(type, value).empty()) __builtin_trap();
  if (card::muse::MuseAwards::resultName(type, value).text.empty()) __builtin_trap();

  // The one-key result list and a sweep's awards.
  world.result->setInfo(body);
  world.result->dungeonAward(body);
  for (int i = 0; i < world.result->lineCount() && i < 40; ++i) (void)world.result->lineText(i);
  world.result->dispose();

  // The exchange: the fragment counts, and the static runes it lists.
  world.exchange->userFragement(body);
  if (card::factory::VoFactory::initRune(answer).ok())
    world.exchange->setExchangeList(card::muse::MuseModel::exchangeRunes());

  // The fragment board.
  world.fragments->applyData(answer);
  for (int n = 0; n <= card::fragment::FragmentView::kCells + 1; ++n) {
    world.fragments->tapCell(n);
    if (n >= 1 && n <= card::fragment::FragmentView::kCells && world.fragments->tip().empty()) __builtin_trap();
  }
  return 0;
}
