#pragma once
#include <memory>
#include <vector>

#include "card/view/muse/ExchangeItem.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::card {
class RuneVo;
}

namespace card::util {
class VerticalAchSlide;
}

namespace card::muse {

// The fragment exchange: every rune that fragments buy, by element and then
// by stars, and the gold and purple fragments themselves, in a list where a
// tap selects an entry (the mark on its right) and a second tap drops it;
// the player's blue, purple and gold fragments; the exchange button sends
// "exchange" with the selected entry's id, the return button
// "closeExchange".
class ExchangeView : public ria::ViewComponent {
 public:
  static constexpr double kListWidth = 803, kListHeight = 460;
  static constexpr int kRowsKept = 20, kRowGap = 2;

  ExchangeView();
  ~ExchangeView() override;
  const char* className() const override { return "ExchangeView"; }

  // Empties the list and fills it with the runes and the two fragments.
  void setExchangeList(const std::vector<std::shared_ptr<const card::RuneVo>>& runes);
  // The counts reply: Fragment_3, Fragment_4 and Fragment_5.
  void userFragement(const platform::Json& data);
  void update();
  void setNull();

  // The list's entries in order, as the rows show them.
  static std::vector<ExchangeEntry> entriesOf(const std::vector<std::shared_ptr<const card::RuneVo>>& runes);

  // The controls, open to the tutorials and the tests.
  void tapEntry(int id);
  void exchange();
  void back();
  int selectedId() const { return selectedId_; }
  const std::vector<ExchangeEntry>& entries() const { return entries_; }
  platform::DisplayObject* exchangeButton() const;
  util::VerticalAchSlide* list() const { return list_; }
  std::string countText(int i) const;
  // The row showing the entry, while the list holds one.
  ExchangeItem* rowOf(int id) const;

 private:
  void markSelected();
  platform::TextField* text(const char* name) const;

  platform::Sprite* ui_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  std::vector<ExchangeEntry> entries_;
  int selectedId_ = 0;
  std::unique_ptr<platform::Bitmap> markOff_;
  platform::Bitmap* mark_ = nullptr;
};

}  // namespace card::muse
