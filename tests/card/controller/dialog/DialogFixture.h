#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/util/FontUtil.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/managers/WindowManager.h"
#include "ria/view/ViewComponent.h"
#include "support/Harness.h"

namespace dialogtest {

// A stage with a main clip, the edition's fonts and the dialog texts.
class DialogFixture : public testsupport::VirtualTest {
 protected:
  DialogFixture() {
    using card::config::LanConfig;
    card::util::FontUtil::registerEditionFonts();
    LanConfig::FONT_MB = "MicroBlack_EN";
    LanConfig::LAN = {{"dialog_sclose", "Tap anywhere to close"},
                      {"dialog_btnOK", "OK"},
                      {"dialog_btnCANCEL", "Cancel"},
                      {"dialog_btnPAY", "Pay"}};
    ria::ViewComponent::setLanFunction(&LanConfig::get);
    main = stage().addNew<platform::Sprite>();
    main->setName("mainMc");
    card::dialog::DialogController::setMainClipSource([this] { return main; });
  }
  ~DialogFixture() override {
    card::dialog::DialogController::setMainClipSource(nullptr);
    ria::BaseController::destroyAllForTests();
    ria::ViewComponent::setLanFunction(nullptr);
    ria::WindowManager::resetForTests();
    card::util::FontUtil::resetForTests();
    card::config::LanConfig::LAN.clear();
    card::config::LanConfig::FONT_MB.clear();
  }

  card::dialog::DialogController& dialogs() { return card::dialog::DialogController::getInstance(); }

  template <class V>
  std::vector<V*> viewsIn(const platform::DisplayObjectContainer* parent) const {
    std::vector<V*> out;
    for (const auto& c : parent->children())
      if (auto* v = dynamic_cast<V*>(c.get())) out.push_back(v);
    return out;
  }

  // Taps the middle of a display object.
  void tapOn(const platform::DisplayObject* obj) {
    platform::Rectangle r = obj->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    h.frame();
  }

  platform::Sprite* main = nullptr;
};

}  // namespace dialogtest
