#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "card/util/OffscreenView.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::muse {

class MuseView;
class ExchangeView;

// Meditation, the lobby's temple: meditating at a row of masters lays one
// award on a board of ten seats, automatically one after another while the
// player has the coins; the one-key action settles the board (the server
// hands over and sells) and the board is entered anew; fragments buy runes
// in the exchange. The meditation and fragment tutorials steer the screen
// through the hooks and, at their steps 7, 12 and 15, stand scripted
// results in for the server's replies.
class MuseController : public ria::Controller<MuseController> {
 public:
  // What the tutorials give. An empty hook does nothing; a tutorial step of
  // 0 is none; a scripted result that is not there lets the real request go.
  struct Hooks {
    // The meditation tutorial's last shown step, and its step n.
    std::function<int()> museGuideStep;
    std::function<void(int step)> museGuide;
    // The scripted results of its steps 7 and 12 (meditations) and 15 (the
    // one-key action), in the form of the server's replies.
    std::function<platform::Json()> museStep7, museStep12, dealResult;
    // The fragment tutorial: its step, its step n, and its check after a
    // real fragment award (the profile's FreshStep and Level).
    std::function<int()> fragmentGuideStep;
    std::function<void(int step)> fragmentGuide;
    std::function<bool(const platform::Json& freshStep, int level)> fragmentCheckGuide;
  };
  static Hooks& currentHooks();
  static const ria::ActionTable<MuseController>& actions();

  MuseController();
  ~MuseController() override;

  // The temple entrance: the board made when there is none, then entered.
  void init();
  void enterAction();
  void enterViewRes(const platform::Json& data);
  void userInfoChange();
  // A meditation at the master; at tutorial steps 7 and 12 a scripted
  // result stands in for the request.
  void startMuseAction(int npcId);
  // A meditation's reply (scripted: a tutorial's result, which never
  // reaches the profile).
  void museAwards(const platform::Json& data, bool scripted = false);
  void dealAction();
  void dealRes(const platform::Json& data);
  // The one-key result list was closed.
  void dealResultClosedAction();
  void enterExchangeAction();
  void exchangeList(const std::vector<std::shared_ptr<const card::RuneVo>>& runes);
  void userFragment(const platform::Json& data);
  void exchangeAction(int id);
  void exchangeSucceed();
  void closeExchangeAction();
  void closeMuseAction();
  void setNullAction();
  void update();

  MuseView* museView() const { return view_.get(); }
  ExchangeView* exchangeView() const { return exchange_.get(); }

 private:
  int museStep() const;
  void museGuide(int step) const;

  util::OffscreenView<MuseView> view_;
  util::OffscreenView<ExchangeView> exchange_;
};

}  // namespace card::muse
