#pragma once
#include <gtest/gtest.h>

#include "../card/CardWidgetFixture.h"
#include "card/controller/dialog/DialogController.h"
#include "card/view/card/ItemSkillView.h"
#include "platform/display/Sprite.h"
#include "ria/controller/BaseController.h"

namespace arenarows_test {

// Rows of the arena's list screen over the widgets' small static table: a
// main layer on the stage for the rows and the detail popup they open.
class RowsTest : public cardwidget_test::CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    main = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return main; });
  }
  void TearDown() override {
    card::card::ItemSkillView::resetForTests();
    card::dialog::DialogController::setMainClipSource(nullptr);
    stage().removeChild(main);
    ria::BaseController::destroyAllForTests();
    CardWidgetTest::TearDown();
  }
  platform::Sprite* main = nullptr;
};

}  // namespace arenarows_test
