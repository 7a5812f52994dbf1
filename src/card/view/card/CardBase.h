#pragma once
#include <memory>
#include <vector>

#include "card/view/card/ItemBase.h"
#include "card/view/card/WidgetParts.h"

namespace card::card {

class SkillVo;

// A card widget: the picture, the frame and the card record shown, with
// the borrowed stars and the chip overlay.
class CardBase : public ItemBase {
 public:
  const char* className() const override { return "CardBase"; }

  void setInfo(const std::any& record) override;
  void setSource(const Picture& picture) override;
  void dispose() override;
  std::any getData() const override { return vo_ ? std::any(vo_) : std::any(); }
  std::shared_ptr<CardVo> cardVo() const override { return vo_; }

  // The card's skills at its level, each a copy.
  std::vector<std::shared_ptr<SkillVo>> getSkillVo() const;
  // Lays the chip overlay over the picture.
  virtual void addFragment();

  platform::Bitmap* picture() const { return picture_; }
  platform::Bitmap* frame() const { return frame_; }
  platform::Bitmap* chipOverlay() const { return chip_; }
  const parts::StarRow& stars() const { return stars_; }

 protected:
  explicit CardBase(parts::StarKind stars) : stars_(stars) {}
  // The size the widget draws its chip mark for.
  virtual int chipSize() const { return 0; }
  virtual void placeChip(platform::Bitmap& chip);
  void removeFragment();

  std::shared_ptr<CardVo> vo_;
  platform::Bitmap* picture_ = nullptr;
  platform::Bitmap* frame_ = nullptr;
  platform::Bitmap* chip_ = nullptr;
  parts::StarRow stars_;
};

}  // namespace card::card
