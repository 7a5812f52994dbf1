#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace card::card {

class CardVo;
class RuneVo;

// A card or rune widget: one record drawn at one size. The pool
// (ItemManager) makes, fills and takes them back; screens read the record
// of a tapped widget through getData.
class ItemBase : public platform::Sprite {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;

  ~ItemBase() override;
  const char* className() const override { return "ItemBase"; }

  // The size the pool made the widget for.
  int sizeType = 0;
  // A marker a screen may lay over the widget (the screen owns it) and a
  // slot number a screen may keep on it.
  platform::Bitmap* flag = nullptr;
  int32_t tag = 0;

  // Draws the record (the widgets that show cards take card records, those
  // that show runes rune records; another record leaves them as they were).
  virtual void setInfo(const std::any& /*record*/) {}
  // The picture, drawn under the frame and the texts.
  virtual void setSource(const Picture& /*picture*/) {}
  // Gives back what the widget borrowed (stars) and drops the per-record
  // parts (skill rows, chip overlay).
  virtual void dispose() {}
  // The record shown, empty for none.
  virtual std::any getData() const { return {}; }

  // The record shown, when it is one of these kinds.
  virtual std::shared_ptr<CardVo> cardVo() const { return nullptr; }
  virtual std::shared_ptr<RuneVo> runeVo() const { return nullptr; }
};

}  // namespace card::card
