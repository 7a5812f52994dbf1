// The embedded pictures a first screen with cards asks for (the deck
// editor's photo cards in their slots and the deployment carousel's middle
// cards), drawn from nothing: what opening that screen the first time costs
// in pictures. Each is drawn once per run and shared afterwards, so this is
// paid once. Goal: no more than a frame (16.7 ms) above what the plain
// labelled plates cost. Also the cost of every embedded picture, one by one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/BitmapResource.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"

using card::resource::BitmapResource;

namespace {

int firstCardScreen() {
  int made = 0;
  auto take = [&](const BitmapResource::Picture& p) { made += p ? 1 : 0; };
  for (auto getter :
       {&BitmapResource::getPhotoCardFrame, &BitmapResource::getCardSmallStar, &BitmapResource::getCardStarScale,
        &BitmapResource::getCardTimeSmallIcon, &BitmapResource::getCardTimeSmallFrame, &BitmapResource::getCardFrame,
        &BitmapResource::getCardFrameLock, &BitmapResource::getFrameUnlock, &BitmapResource::getFrameLock,
        &BitmapResource::getEditLock, &BitmapResource::getEquippedIdentify, &BitmapResource::getAtkTxtScale,
        &BitmapResource::getHPTxtScale, &BitmapResource::getSortBackGround})
    take(getter());
  for (int race = 1; race <= 4; ++race) take(BitmapResource::getMiddleCardFrame(race));
  for (int d = 0; d <= 9; ++d) {
    take(BitmapResource::getCardTimeSmallNum(d));
    take(BitmapResource::getGoldScaleNum(d));
  }
  for (const char* name : {"img_photoCard_default", "img_middleCard_default"})
    take(card::res::EmbeddedPictures::make(name));
  return made;
}

void BM_FirstCardScreenPictures(benchmark::State& state) {
  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BitmapResource::resetForTests();
    platform::Assets::instance().clear();
    state.ResumeTiming();
    made = firstCardScreen();
  }
  state.counters["pictures"] = made;
}
BENCHMARK(BM_FirstCardScreenPictures)->Unit(benchmark::kMillisecond);

void BM_EveryEmbeddedPicture(benchmark::State& state) {
  const auto names = card::res::EmbeddedPictures::names();
  for (auto _ : state) {
    for (const std::string& name : names) benchmark::DoNotOptimize(card::res::EmbeddedPictures::make(name));
  }
  state.counters["pictures"] = double(names.size());
}
BENCHMARK(BM_EveryEmbeddedPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
