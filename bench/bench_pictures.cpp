// The embedded pictures a first screen with cards asks for (the deck
// editor's photo cards in their slots and the deployment carousel's middle
// cards), drawn from nothing: what opening that screen the first time costs
// in pictures. Goal: no more than a frame (16.7 ms) above what the plain
// labelled plates cost. Beside it, a second build of the same screen, whose
// pictures were drawn by the first and are shared: no picture is drawn
// again. Also the cost of every embedded picture, one by one, drawn from
// nothing and asked for again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/BitmapResource.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"

using card::res::EmbeddedPictures;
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
  for (const char* name : {"img_photoCard_default", "img_middleCard_default"}) take(EmbeddedPictures::make(name));
  return made;
}

void countDrawings(benchmark::State& state, int pictures, const EmbeddedPictures::Counts& before) {
  const EmbeddedPictures::Counts after = EmbeddedPictures::counts();
  const auto n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["pictures"] = pictures;
  state.counters["drawn"] = static_cast<double>(after.drawn - before.drawn) / n;
  state.counters["shared"] = static_cast<double>(after.shared - before.shared) / n;
  state.counters["kept_MB"] = static_cast<double>(after.bytes) / (1 << 20);
}

// The first opening: every picture drawn from nothing.
void BM_FirstCardScreenPictures(benchmark::State& state) {
  int made = 0;
  const EmbeddedPictures::Counts before = EmbeddedPictures::counts();
  for (auto _ : state) {
    state.PauseTiming();
    BitmapResource::resetForTests();
    platform::Assets::instance().clear();
    state.ResumeTiming();
    made = firstCardScreen();
  }
  countDrawings(state, made, before);
}
BENCHMARK(BM_FirstCardScreenPictures)->Unit(benchmark::kMillisecond);

// The same screen built again (the picture slots of its widgets empty, as
// for a screen of another feature that asks for the same pictures): the
// drawings are the first build's.
void BM_SecondCardScreenPictures(benchmark::State& state) {
  BitmapResource::resetForTests();
  platform::Assets::instance().clear();
  firstCardScreen();
  int made = 0;
  const EmbeddedPictures::Counts before = EmbeddedPictures::counts();
  for (auto _ : state) {
    state.PauseTiming();
    BitmapResource::resetForTests();
    state.ResumeTiming();
    made = firstCardScreen();
  }
  countDrawings(state, made, before);
}
BENCHMARK(BM_SecondCardScreenPictures)->Unit(benchmark::kMillisecond);

void everyPicture(const std::vector<std::string>& names) {
  for (const std::string& name : names) benchmark::DoNotOptimize(EmbeddedPictures::make(name));
}

void BM_EveryEmbeddedPicture(benchmark::State& state) {
  const auto names = EmbeddedPictures::names();
  const EmbeddedPictures::Counts before = EmbeddedPictures::counts();
  for (auto _ : state) {
    state.PauseTiming();
    platform::Assets::instance().clear();
    state.ResumeTiming();
    everyPicture(names);
  }
  countDrawings(state, static_cast<int>(names.size()), before);
}
BENCHMARK(BM_EveryEmbeddedPicture)->Unit(benchmark::kMillisecond);

void BM_EveryEmbeddedPictureAgain(benchmark::State& state) {
  const auto names = EmbeddedPictures::names();
  platform::Assets::instance().clear();
  everyPicture(names);
  const EmbeddedPictures::Counts before = EmbeddedPictures::counts();
  for (auto _ : state) everyPicture(names);
  countDrawings(state, static_cast<int>(names.size()), before);
}
BENCHMARK(BM_EveryEmbeddedPictureAgain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
