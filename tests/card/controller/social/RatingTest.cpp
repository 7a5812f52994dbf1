/*
 * Checks the rating prompt: which taps store the mark that keeps it from being shown again, and
 * which addresses reach the browser. Handing the controller an address opens the prompt; the tests
 * tap its buttons by name and read the outcome from the shared object manager and the browser
 * double. The fixture gives each test its own storage folder, so a mark stored by one does not
 * reach the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "card/config/LanConfig.h"
#include "card/controller/social/RatingController.h"
#include "card/view/social/RatingView.h"
#include "platform/core/Settings.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/Ports.h"
#include "platform/storage/SharedObject.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/view/ViewComponent.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace {

using card::social::RatingController;

class RatingTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(card::config::LanConfig::loadEdition("EN"), "");
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    dir_ = testsupport::makeTempDir("rating");
    std::filesystem::create_directories(dir_ + "/storage");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    platform::SharedObject::setDatabasePath(dir_ + "/storage/local.db");
    // Dropped once the new path is set, so that nothing loaded under an earlier path is carried
    // over.
    ria::ShareObjManager::resetInstance();
    auto b = std::make_unique<platform::FakeSystemBrowser>();
    browser = b.get();
    platform::Ports::installBrowser(std::move(b));
    screen = stage().addNew<platform::Sprite>();
    RatingController::mainClipSource() = [this] { return screen; };
  }
  void TearDown() override {
    // The source captures this fixture, so it is cleared before the singletons and the fixture go.
    RatingController::mainClipSource() = {};
    ria::Singleton::destroyAllForTests();
    platform::Ports::installBrowser(nullptr);
    ria::ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath("");
    platform::Settings::instance().erase("storage_dir");
    // A failed test keeps its folder, so the stored database can still be looked at.
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  RatingController& rating() { return RatingController::getInstance(); }
  // Needs an open prompt, since the view is used unchecked. The tap goes to the middle of the
  // object: for a button 100 by 40 that is the local point 50, 20, turned into stage coordinates.
  void tapNamed(const char* name) {
    auto* panel = dynamic_cast<platform::DisplayObjectContainer*>(rating().view()->getChildByName("rating_mainView"));
    auto* o = panel->getChildByName(name);
    auto p = o->localToGlobal({o->width() / 2, o->height() / 2});
    h.tap(p.x, p.y);
  }
  std::string dir_;
  platform::FakeSystemBrowser* browser = nullptr;
  platform::Sprite* screen = nullptr;
};

TEST_F(RatingTest, TheRateButtonStoresTheMarkOnlyWhenABrowserOpenedAWebPage) {
  const struct {
    const char* url;
    bool browserThere;
    bool marked;
  } cases[] = {{"https://store.test/app", true, true},
               {"javascript:alert(1)", true, false},
               {"file:///etc/passwd", true, false},
               {"https://store.test/app", false, false}};
  for (const auto& c : cases) {
    // Clears the mark left by the row before, as all rows share one manager.
    ria::ShareObjManager::getInstance().setRating(false);
    browser->setAvailable(c.browserThere);
    rating().ratingUrlRes(c.url);
    ASSERT_NE(rating().view(), nullptr);
    tapNamed("btn_rating");
    // showRating() is true as long as no mark is stored, hence the negation.
    EXPECT_EQ(!ria::ShareObjManager::getInstance().showRating(), c.marked) << c.url;
    EXPECT_NE(rating().view(), nullptr) << "the prompt stays after rating";
    rating().closeAction(false);
  }
  // The list gathers over all four rows: the javascript and file addresses were held back, and the
  // last row had no browser to open.
  EXPECT_EQ(browser->opened(), std::vector<std::string>{"https://store.test/app"});
}

TEST_F(RatingTest, LaterStoresTheMarkOnlyWithTheTickAndTheTickBoxToggles) {
  rating().ratingUrlRes("https://store.test/app");
  auto* view = rating().view();
  ASSERT_NE(view, nullptr);
  // Centred on x = 480: a view 400 wide would start at 480 - 200 = 280.
  EXPECT_EQ(view->x(), 480 - view->width() / 2);
  tapNamed("btn_showSekected");
  tapNamed("btn_showSekected");
  // Two taps cancel each other out, so the delay button below closes the prompt without storing
  // anything.
  EXPECT_FALSE(view->ticked());
  tapNamed("btn_delay");
  h.frame();
  EXPECT_EQ(rating().view(), nullptr);
  EXPECT_TRUE(ria::ShareObjManager::getInstance().showRating());
  rating().ratingUrlRes("https://store.test/app");
  tapNamed("btn_showSekected");
  tapNamed("btn_delay");
  EXPECT_FALSE(ria::ShareObjManager::getInstance().showRating());
  EXPECT_TRUE(browser->opened().empty());
}

}  // namespace
