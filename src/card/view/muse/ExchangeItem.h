#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace card::card {
class ItemBase;
class RuneVo;
}  // namespace card::card

namespace card::muse {

// One entry of the fragment exchange: what it is (a rune or a fragment),
// the rune's skill line or the fragment's description, and its price.
struct ExchangeEntry {
  // The rune's RuneId, or 99999 (gold fragment) or 99998 (purple fragment).
  int id = 0;
  std::shared_ptr<card::RuneVo> rune;
  // The texts of a fragment entry, finished.
  std::string name, desc, price;
};

// A row of the exchange list, the clip item_museExchange: txt_name,
// txt_desc and txt_need beside the entry's picture (a rune's photo without
// its stars, which opens its detail when tapped, or the fragment).
class ExchangeItem : public platform::Sprite {
 public:
  static constexpr int GOLD_FRAGMENT_ID = 99999;
  static constexpr int PURPLE_FRAGMENT_ID = 99998;

  ExchangeItem();
  ~ExchangeItem() override;
  const char* className() const override { return "ExchangeItem"; }

  int id = 0;
  std::shared_ptr<card::RuneVo> data;

  // A rune row.
  void setInfo(const std::shared_ptr<card::RuneVo>& rune);
  // A fragment row.
  void setFRAGMENT(const ExchangeEntry& entry);
  // Gives the rune photo back to the widget pool.
  void dispose();

  platform::DisplayObject* picture() const;
  std::string text(const char* name) const;

 private:
  void setText(const char* name, const std::string& text);
  platform::Sprite* ui_ = nullptr;
  platform::Sprite* box_ = nullptr;
  card::ItemBase* photo_ = nullptr;
};

}  // namespace card::muse
