#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "card/vo/treating/ChipAnswers.h"
#include "platform/display/Sprite.h"

namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::treating {

// One row of the compose screen: one or two cells, each the chips of one
// card with its picture, name, chips held and needed, the universal cards
// composing it would use and whether the chips suffice. A tap on a cell's
// picture shows the card; a tap anywhere else on a cell chooses it.
class ComposeItem : public platform::Sprite {
 public:
  using Choose = std::function<void(const std::string& cardId, ComposeItem* row)>;
  using CardTap = std::function<void(const std::shared_ptr<card::CardVo>& card)>;

  // What a cell shows for its entry: the universal cards usable ("-" for a
  // universal card itself), how many a compose would use, and whether the
  // compose sign shows.
  struct CellState {
    std::string level;
    int32_t count = 0;
    bool composable = false;
  };
  // The universal rule for one cell. held is the chips held (H), needed
  // the chips one card takes (N), usable the universal cards of the card's
  // colour; fragmentCanUse takes that many off N for the most the card can
  // use.
  static CellState rule(int32_t cardId, int32_t held, int32_t needed, int32_t usable, int32_t fragmentCanUse,
                        bool useSuper);
  // The universal cards usable for a card of that colour: colour 3, 4 and
  // 5 have their own; no other colour has any.
  static int32_t usableFor(int32_t colour, int32_t num3, int32_t num4, int32_t num5);

  ComposeItem(Choose choose, CardTap cardTap);
  ~ComposeItem() override;
  const char* className() const override { return "ComposeItem"; }

  void setSuperNum(int32_t num3, int32_t num4, int32_t num5);
  void setLeftItemData(const ChipEntry& entry);
  void setRightItemData(const ChipEntry& entry);
  void setUseSuper(bool on);
  // Hides the ticks of both cells.
  void clear();
  // Shows the tick of the cell of that card.
  void showTick(const std::string& cardId);
  void dispose();
  // A tap on the object (a part of this row) as the row list reports it.
  void tapped(platform::DisplayObject* target);

  platform::Sprite* left = nullptr;
  platform::Sprite* right = nullptr;
  std::string leftId, rightId;
  ChipEntry leftData, rightData;
  std::shared_ptr<card::CardVo> leftCard, rightCard;
  int32_t leftNum = 0, rightNum = 0;
  int32_t num3 = 0, num4 = 0, num5 = 0;

 private:
  platform::Sprite* makeCell(bool isRight);
  void fill(platform::Sprite* cell, const ChipEntry& entry, std::shared_ptr<card::CardVo>& card, std::string& id,
            card::ItemBase*& photo);
  void apply(platform::Sprite* cell, const ChipEntry& entry, const std::shared_ptr<card::CardVo>& card,
             int32_t& num, bool on);
  void releasePhoto(card::ItemBase*& photo);

  Choose choose_;
  CardTap cardTap_;
  card::ItemBase* leftPhoto_ = nullptr;
  card::ItemBase* rightPhoto_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::treating
