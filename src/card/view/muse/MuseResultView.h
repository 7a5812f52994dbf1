#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::muse {

// The result list of a one-key meditation or of a dungeon sweep: over a
// full-screen layer that takes every tap, a column of centred rows (what
// was handed over, what was sold and the coins it brought, or the sweep's
// coins, experience, anger, cards and chips) that the player drags through
// a window. A tap, or a press outside the window, closes it: it raises
// SlideEvent.CURRENT_CLICK once, and its owner disposes the rows and takes
// it off.
class MuseResultView : public ria::ViewComponent {
 public:
  static constexpr double kWindowWidth = 800, kWindowHeight = 410;
  static constexpr double kWindowX = 80, kWindowY = 115;
  static constexpr double kRowWidth = 650, kRowPitch = 60;

  MuseResultView();
  ~MuseResultView() override;
  const char* className() const override { return "MuseResultView"; }

  // A one-key reply (Rewards, Sells, Coins): the rows, and the profile's
  // coins set to the reply's.
  void setInfo(const platform::Json& data);
  // A dungeon sweep's awards (Coins, Exp, Anger, Cards, Chips); the profile
  // is not touched.
  void dungeonAward(const platform::Json& award);
  void update();
  // Removes every row.
  void dispose() override;
  void setNull() {}

  int lineCount() const;
  // The text of row i (from 0), "" past the end.
  std::string lineText(int i) const;
  // The colour of the character at index of row i.
  uint32_t lineColour(int i, int index) const;
  util::VerticalAchSlide* list() const { return list_; }

 private:
  void header(const std::string& key);
  void entry(int type, int value, const platform::Json& num);
  void row(const std::string& name, uint32_t nameColour, const std::string& rest);
  void show();
  void press(double x, double y);
  void release(double y);

  util::VerticalAchSlide* list_ = nullptr;
  std::unique_ptr<platform::Sprite> column_;
  platform::Sprite* shown_ = nullptr;
  bool pressed_ = false;
  bool pressInside_ = false;
  double pressY_ = 0;
};

}  // namespace card::muse
