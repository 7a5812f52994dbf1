#pragma once
#include <memory>

#include "card/view/card/ItemBase.h"
#include "card/view/card/WidgetParts.h"

namespace card::card {

// A rune widget: the picture and the rune record shown, with the borrowed
// stars.
class RuneBase : public ItemBase {
 public:
  const char* className() const override { return "RuneBase"; }

  void setInfo(const std::any& record) override;
  void setSource(const Picture& picture) override;
  void dispose() override { stars_.giveBack(*this); }
  std::any getData() const override { return vo_ ? std::any(vo_) : std::any(); }
  std::shared_ptr<RuneVo> runeVo() const override { return vo_; }

  platform::Bitmap* picture() const { return picture_; }
  const parts::StarRow& stars() const { return stars_; }

 protected:
  explicit RuneBase(parts::StarKind stars) : stars_(stars) {}

  std::shared_ptr<RuneVo> vo_;
  platform::Bitmap* picture_ = nullptr;
  parts::StarRow stars_;
};

// The small rune: the picture only.
class RuneSmall : public RuneBase {
 public:
  RuneSmall();
  const char* className() const override { return "RuneSmall"; }
};

}  // namespace card::card
