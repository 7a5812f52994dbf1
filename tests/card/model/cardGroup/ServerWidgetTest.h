#pragma once
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/view/card/CardWidgetFixture.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"

namespace cardwidget_test {

// The card tables with a scripted game server behind the answer filter and
// a main clip for the dialogs.
class ServerWidgetTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    // The cases wait until nothing asked is on its way: a request another
    // fixture left behind (its runtime and server gone) would never end.
    ria::HttpLoader::release();
    CardWidgetTest::SetUp();
    screen = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return screen; });
    card::dialog::DataLoading::setRes({}, &stage());
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = server.url("/");
    card::error::ErrorController::install();
  }
  void TearDown() override {
    card::config::UrlConfig::reset();
    card::dialog::DialogController::setMainClipSource(nullptr);
    card::dialog::DataLoading::resetForTests();
    ria::HttpLoader::release();
    CardWidgetTest::TearDown();
  }
  platform::Sprite* screen = nullptr;
  testsupport::FakeHttpServer server;
};

}  // namespace cardwidget_test
