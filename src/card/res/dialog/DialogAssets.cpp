#include "card/res/dialog/DialogAssets.h"

#include <memory>

#include "card/res/dialog/DialogButton.h"
#include "card/res/dialog/InfoMc.h"
#include "card/res/dialog/LoadingMc.h"
#include "card/res/dialog/PromptMc.h"
#include "card/res/dialog/TipMc.h"
#include "platform/assets/Assets.h"

namespace card::dialog {

namespace {
template <class T>
std::unique_ptr<platform::DisplayObject> make() {
  return std::make_unique<T>();
}

void registerButton(const char* name, const char* labelKey, uint32_t color) {
  platform::Assets::instance().registerClip(name,
                                            [name, labelKey, color]() -> std::unique_ptr<platform::DisplayObject> {
                                              auto b = std::make_unique<DialogButton>(labelKey, color);
                                              b->setName(name);
                                              return b;
                                            });
}
}  // namespace

void DialogAssets::registerClips() {
  registerButton("btnOK", "dialog_btnOK", 0x3A7D2C);
  registerButton("btnCANCEL", "dialog_btnCANCEL", 0x8A2E2E);
  registerButton("btnPAY", "dialog_btnPAY", 0xB8860B);
  platform::Assets& assets = platform::Assets::instance();
  assets.registerClip("InfoMc", &make<InfoMc>);
  assets.registerClip("TipMc", &make<TipMc>);
  assets.registerClip("mc_Prompt", &make<PromptMc>);
  assets.registerClip("LoadingMc", &make<LoadingMc>);
}

void DialogAssets::ensureRegistered() {
  if (!platform::Assets::instance().hasClip("btnOK")) registerClips();
}

}  // namespace card::dialog
