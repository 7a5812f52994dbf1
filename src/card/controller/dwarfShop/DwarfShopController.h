#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/controller/dungeons/HeldScreen.h"
#include "card/controller/dwarfShop/DwarfPictureLoader.h"
#include "card/vo/dwarfShop/DwarfShopAnswers.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform
namespace card::story {
class DialogPanel;
}
namespace card::award {
class AwardPopUp;
}

namespace card::dwarfShop {

class DwarfShopPanel;

// The point-exchange event: its status answer opens the event panel with
// the master's greeting on the dialogue panel, the thresholds' rewards and
// the cards to hand in; the exchange hands them all in, shows what it
// granted in the reward slideshow and lets the master speak again; the rank
// button opens the event's ranking on the arena's list screen.
class DwarfShopController : public ria::Controller<DwarfShopController> {
 public:
  static const ria::ActionTable<DwarfShopController>& actions();

  static constexpr const char* kNpcFolder = "dwarfNpc/";
  static constexpr const char* kTitleFolder = "dwarfTitle/";

  // The lobby's event row: the status request.
  void open();
  void responseActsStatus(const platform::Json& answer);
  void responseActsRewards(const platform::Json& answer);
  // The status asked for again after an exchange: the point total and the
  // thresholds reached, on the panel that asked when it is still open.
  void refreshStatus(const platform::Json& answer, DwarfShopPanel* shown);
  void closeAction();
  void exchangeAction();
  void rankAction();
  void showRewards(const std::vector<int64_t>& dataArray, const std::vector<int64_t>& cardArray,
                   const std::vector<int64_t>& runeArray, const std::vector<int64_t>& chipArray,
                   const platform::Json& cardChipArray, std::function<void()> func);
  // The dialogue has ended: the master stays on the panel as a still picture.
  void canDealDwarfShop();
  void showUI();
  void clearLoader() { npcLoader_.clear(); }
  void clearTitleLoader() { titleLoader_.clear(); }
  void update();
  void dispose();

  std::vector<ExchangeRow> exchangeList;
  std::vector<HandIn> exchangeItems;
  platform::Json obj;

  DwarfShopPanel* panel() const { return panel_.get(); }
  story::DialogPanel* dialog() const { return dialog_.get(); }
  platform::Bitmap* npcBitmap() const { return npcBitmap_.get(); }
  platform::Bitmap* titleBitmap() const { return titleBitmap_.get(); }
  award::AwardPopUp* awardPopUp() const { return awardPopUp_.get(); }
  const std::string& currentHeadIconUrl() const { return headUrl_; }
  const std::string& currentTitleUrl() const { return titleUrl_; }

  DwarfShopController();
  ~DwarfShopController() override;

 private:
  void speak(const std::string& text);
  void setNpc(const std::shared_ptr<platform::BitmapData>& picture);
  void setTitle(const std::shared_ptr<platform::BitmapData>& picture);
  void closingLines();
  void freeStill();

  dungeons::HeldScreen<DwarfShopPanel> panel_;
  std::unique_ptr<story::DialogPanel> dialogHome_;
  platform::WeakRef<story::DialogPanel> dialog_;
  platform::WeakRef<platform::Bitmap> npcBitmap_;
  platform::WeakRef<platform::Bitmap> titleBitmap_;
  platform::WeakRef<award::AwardPopUp> awardPopUp_;
  DwarfPictureLoader npcLoader_;
  DwarfPictureLoader titleLoader_;
  std::string headUrl_;
  std::string titleUrl_;
};

}  // namespace card::dwarfShop
