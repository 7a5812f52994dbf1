/*
 * Renders the widgets, the detail popup and the reward slideshow to PNG files for people to look
 * at. SetUp fills a private file cache with generated pictures, so the widgets find their images
 * there, and adds a plain background sprite that owns what is placed on it. The single test then
 * builds one scene after another on that sprite and calls shoot for each. TearDown clears the
 * shared popup, slideshow and hooks before the stage goes away.
 */
#include <cstdlib>
#include <filesystem>

#include "CardWidgetFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/view/award/AwardPopUp.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemSkillView.h"
#include "platform/core/Settings.h"
#include "ria/utils/managers/FileCache.h"
#include "support/Fixtures.h"
#include "support/world/WorldPictures.h"

namespace cardwidget_test {
namespace {

using card::card::ItemManager;

// Pictures of the widgets in every size, the detail popup and a page of the
// reward slideshow, with the local world's card and rune pictures in the
// file cache. They go to CARD_SCREENSHOT_DIR when it is set
// (scripts/card-screenshots.sh sets docs/screenshots), else to a temporary
// folder that is removed again.
class WidgetScreenshots : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    const char* dir = std::getenv("CARD_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset, so the pictures then go to a temporary
    // folder.
    keep_ = dir && *dir;
    dir_ = keep_ ? std::string(dir) : testsupport::makeTempDir("shots");
    std::filesystem::create_directories(dir_);
    storage_ = testsupport::makeTempDir("shots-storage");
    // Must be set before the first cache call below, since the saved pictures belong in this
    // test's storage folder.
    platform::Settings::instance().set("storage_dir", storage_);
    testsupport::PictureHints hints;
    for (int id = 1; id <= 8; ++id) {
      // The hint for an id is stored before its pictures are drawn, because the drawing receives
      // the hints. Cards get sizes 0 to 3 and runes 0 to 4, which makes 32 and 15 pictures.
      if (auto c = card(id)) hints.cardRace[id] = c->Race;
      for (int size = 0; size <= 3; ++size) cache(card::resource::ImageFactory::cardPath(id, size), hints);
    }
    for (int id = 1; id <= 3; ++id) {
      if (auto r = rune(id)) hints.runeProperty[id] = r->Property;
      for (int size = 0; size <= 4; ++size) cache(card::resource::ImageFactory::runePath(id, size), hints);
    }
    // The stage owns the sprite; this pointer is only borrowed and must not be used after the base
    // TearDown.
    bg_ = stage().addNew<platform::Sprite>();
    bg_->graphics().beginFill(0x303848, 1);
    bg_->graphics().drawRect(0, 0, 960, 640);
    bg_->graphics().endFill();
  }
  void TearDown() override {
    card::card::ItemSkillView::resetForTests();
    card::fight::RewardSlideshow::reset();
    card::award::AwardPopUp::setHooks({});
    h.frame();
    // The pictures stay when the caller chose the folder, and also after a failure, so that they
    // can be looked at. The storage folder is removed in either case.
    if (!keep_ && !HasFailure()) testsupport::removeTree(dir_);
    platform::Settings::instance().erase("storage_dir");
    testsupport::removeTree(storage_);
    CardWidgetTest::TearDown();
  }
  // The file cache holds the world's picture of the path, as a download
  // would have left it.
  static void cache(const std::string& path, const testsupport::PictureHints& hints) {
    std::string local;
    for (char c : path)
      if (!(c == '/' && !local.empty() && local.back() == '/')) local += c;
    auto picture = platform::BitmapData::decode(testsupport::drawContentPicture(path, hints));
    ASSERT_TRUE(picture) << path;
    ASSERT_TRUE(ria::FileCache::getInstance().savePicture(local, *picture)) << local;
  }
  // Runs one frame first, so changes made since the last frame are on the stage when it is
  // written. The size check only catches a missing or nearly empty file and compares no pixels.
  void shoot(const std::string& name) {
    h.frame();
    const std::string path = dir_ + "/" + name;
    ASSERT_TRUE(stage().writePng(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
  }
  // Takes the widget over and passes it to the background sprite. Widgets placed here are not
  // collected into the pool; removeChildren takes them off before the next scene.
  void place(std::unique_ptr<card::card::ItemBase> w, double x, double y, double scale = 1) {
    w->setPosition(x, y);
    w->setScale(scale);
    bg_->addChild(std::move(w));
  }
  platform::Sprite* bg_ = nullptr;
  std::string dir_;
  std::string storage_;
  bool keep_ = false;
};

TEST_F(WidgetScreenshots, EachSizeThePopupAndTheSlideshow) {
  auto gold = card(4, {{"Level", 12}, {"Evolution", 1}, {"Lock", 1}});
  place(pool().getItem(card(2, {{"Level", 7}}), ItemManager::SMALL), 10, 20);
  place(pool().getItem(gold, ItemManager::MIDDLE), 130, 20);
  place(pool().getItem(card(1, {{"Level", 3}}), ItemManager::MAX), 365, 20, 0.75);
  auto photo = pool().getItem(card(3), ItemManager::PHOTO);
  // The photo is framed before place is called, because the move leaves the local pointer empty.
  dynamic_cast<card::card::CardPhoto*>(photo.get())->setFrame(2, 1);
  place(std::move(photo), 660, 20);
  auto chip = pool().getItem(card(2, {{"IsChip", 1}}), ItemManager::PHOTO_NO);
  dynamic_cast<card::card::CardPhoto*>(chip.get())->setFrame(1, 1);
  place(std::move(chip), 780, 20);
  place(pool().getItem(card(5), ItemManager::SMALL), 10, 220);
  place(pool().getItem(card(7, {{"IsChip", 1}}), ItemManager::MIDDLE), 130, 350, 0.85);
  shoot("card-widgets.png");

  bg_->removeChildren();
  bg_->graphics().beginFill(0x303848, 1);
  bg_->graphics().drawRect(0, 0, 960, 640);
  bg_->graphics().endFill();
  place(pool().getItem(rune(1, {{"Level", 3}}), ItemManager::SMALL), 10, 20);
  place(pool().getItem(rune(2, {{"Level", 1}}), ItemManager::MIDDLE), 140, 20);
  place(pool().getItem(rune(1, {{"Level", 3}}), ItemManager::MAX), 380, 20, 0.75);
  place(pool().getItem(rune(3), ItemManager::PHOTO), 680, 20);
  place(pool().getItem(rune(2), ItemManager::PHOTO_NO), 800, 20);
  shoot("rune-widgets.png");

  bg_->removeChildren();
  auto& popup = card::card::ItemSkillView::getInstance();
  popup.setItemVo(card(4, {{"Level", 12}, {"Evolution", 1}, {"SkillNew", "50"}, {"WashTime", 2}, {"Exp", 840}}));
  card::card::ItemSkillView::addTo(*bg_);
  shoot("card-detail-popup.png");
  // The popup is already attached, so setting another record is enough to switch it from the card
  // to the rune.
  popup.setItemVo(rune(1, {{"Level", 2}, {"Exp", 350}}));
  shoot("rune-detail-popup.png");
  // Done before the slideshow is given the same sprite to draw on.
  card::card::ItemSkillView::resetForTests();

  card::award::AwardPopUp::Hooks hooks;
  // The hook captures this fixture, so TearDown replaces it with empty hooks before the fixture is
  // gone.
  hooks.mainClip = [this] { return bg_; };
  card::award::AwardPopUp::setHooks(hooks);
  card::fight::FightController::getInstance().showRewards(Json::array({1200, 340}), Json::array({4}), Json::array(),
                                                          Json::array(), Json::array(), Json::array());
  auto* slideshow = card::fight::RewardSlideshow::awardPopUp();
  ASSERT_NE(slideshow, nullptr);
  // Runs frames until the page reaches animation state 1, at most 100 of them. Running out does
  // not fail the test by itself; the picture is then taken as it stands.
  for (int i = 0; i < 100 && slideshow->animationState != 1; ++i) h.frame();
  shoot("reward-slideshow-coins.png");
  h.tap(480, 320);
  // Both conditions are needed: right after the tap the coin page may still be current and in
  // state 1, so the state alone could end the wait too early.
  for (int i = 0; i < 200 && (slideshow->type != card::award::AwardPopUp::TYPE_CARD_REWARD || slideshow->animationState != 1); ++i)
    h.frame();
  shoot("reward-slideshow-card.png");
}

}  // namespace
}  // namespace cardwidget_test
