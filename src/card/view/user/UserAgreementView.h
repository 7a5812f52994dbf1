#pragma once
#include <string>

#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class WebView;
class Event;
}  // namespace platform

namespace card::user {

// The terms page: the operator's terms web page inside the frame of the
// clip Agreement_Japan, with an agree and a disagree button. Agreeing stores
// the agreement on the device for good and raises "agree"; disagreeing only
// hides the page. While shown, no tap gets past it.
//
// A page that opened over the frame and then failed to load (nothing
// answers at its address, its host is unknown) would stay a blank white
// panel: it is taken off the screen and "pageUnreachable" is raised, so
// that the player is told. The buttons keep working all the same.
class UserAgreementView : public ria::ViewComponent {
 public:
  // Raised (bubbling) once the agreement is stored.
  static constexpr const char* AGREE = "agree";
  // Raised (bubbling) when the page shown over the frame failed to load.
  static constexpr const char* UNREACHABLE = "pageUnreachable";

  UserAgreementView();
  ~UserAgreementView() override;
  const char* className() const override { return "UserAgreementView"; }

  // Hides the view and prepares a web page in the frame, 5 units inside
  // each edge, listening for its failures; from then on the view keeps its
  // taps to itself.
  void init();
  // Loads the address into the page and shows the view.
  void showAgreeMent(const std::string& address);
  // Takes the page off the screen and hides the view.
  void hide();
  // Stops listening to the page, stops and releases it.
  void disposeWebView();
  // Hides, stops answering taps and releases the page.
  void dispose() override;

  // Where the page shows, in stage units.
  const platform::Rectangle& pageRect() const { return pageRect_; }

 private:
  void onTap(platform::Event& e);
  void pageFailed();

  // The web-view port's pane, held weakly: the port may be replaced under us.
  platform::WeakRef<platform::WebView> webView_;
  platform::Rectangle pageRect_;
  bool listening_ = false;
};

}  // namespace card::user
