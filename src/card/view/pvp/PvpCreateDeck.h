#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
}

namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::util {
class HorizontalAchSlide;
}

namespace card::pvp {

// The season's draft: the server offers up to three cards at a time and the
// player takes one, until ten are drafted; then the screen leads on to the
// deployment. In extra mode (from the hall) it shows the cards drafted so
// far and draws further offers, each adding one card. After a pick the
// screen takes no taps until the next offer is in its places.
class PvpCreateDeck : public ria::ViewComponent {
 public:
  static constexpr int PLACES = 3;
  static constexpr int DRAFT_SIZE = 10;

  explicit PvpCreateDeck(bool extra);
  ~PvpCreateDeck() override;
  const char* className() const override { return "PvpCreateDeck"; }

  const bool isExtra;

  // n: the cards to reach (10 in the draft, the extra draws left in extra
  // mode); -1 counts one extra draw as used.
  void cardNumMax(int n);
  void cardAnim(const std::string& offer);
  void setCards(const std::string& offer);
  void setSelectedCards(const std::string& drafted);
  void selectedRes(const std::string& nextOffer);
  void extraCardRes(const std::string& offer);
  void update();
  void dispose() override;

  // The player's taps.
  void pick(int place);
  void next();
  void back();

  int cardMax = 0;
  int extraLeft() const { return extra_; }
  const std::string& drafted() const { return drafted_; }
  const std::string& offer() const { return offer_; }
  size_t offeredCount() const;
  size_t fireCount() const { return fires_.size(); }
  bool glowShown() const;
  util::HorizontalAchSlide* strip() const { return strip_; }

 private:
  void clearOffer();
  void showCount();
  void placeGlow(const char* over);
  void removeGlow();
  void removeFires();
  platform::Sprite* place(int i) const;

  platform::Sprite* ui_ = nullptr;
  util::HorizontalAchSlide* strip_ = nullptr;
  std::string drafted_;
  std::string offer_;
  std::string lastExtraOffer_;
  std::vector<card::ItemBase*> offered_;
  card::ItemBase* taking_ = nullptr;
  std::vector<platform::MovieClip*> fires_;
  platform::MovieClip* glow_ = nullptr;
  int extra_ = 0;
  bool disposed_ = false;
};

}  // namespace card::pvp
