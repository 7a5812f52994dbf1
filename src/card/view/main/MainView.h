#pragma once

#include "ria/view/ViewComponent.h"

namespace card::main {

class MainUIMc;

// The lobby screen: the layout mc_mainUI with the player's figures and the
// feature entrances. It lives from the first login to the end of the
// program. So far it shows the currencies and keeps the thief and
// point-exchange buttons hidden; the entrances, badges and event list come
// with the lobby feature.
class MainView : public ria::ViewComponent {
 public:
  MainView();
  const char* className() const override { return "MainView"; }

  MainUIMc* mc_mainUI() const { return layout_; }
  // Redraws the player's figures from the profile record.
  void updateUserInfo();

 private:
  MainUIMc* layout_ = nullptr;
};

}  // namespace card::main
