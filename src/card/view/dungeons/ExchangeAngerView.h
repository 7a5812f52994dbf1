#pragma once
#include <array>
#include <memory>
#include <string>

#include "card/vo/dungeons/UserDungeonInfo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::dungeons {

// The anger exchange: three buff offers for anger points, the held buff,
// buying anger, and the offers' refresh with its cool-down, which can be
// cleared for premium currency.
class ExchangeAngerView : public ria::ViewComponent {
 public:
  static constexpr int SLOTS = 3;

  ExchangeAngerView();
  ~ExchangeAngerView() override;
  const char* className() const override { return "ExchangeAngerView"; }

  int cdTime = 0;
  double time = 0;
  int bufferTime = 0;
  int bufferPrice = 0;
  std::string content;
  int buffId = 0;

  void setUserInfo(const UserDungeonInfo& record);
  void setBuffers(const platform::Json& buffers, const platform::Json& disabled);
  void setCd(int seconds, int price, int step);
  void setBuffer(int anger, int id, const std::string& description, const platform::Json& disabled);
  void cdClear() { cdTime = 0; }
  void update();
  void setNull();
  // The premium price of clearing the cool-down now.
  int clearPrice() const;
  // The offer of a slot; null when the slot is empty.
  const platform::Json& offer(int slot) const { return offers_[static_cast<size_t>(slot)]; }
  void tapped(platform::DisplayObject* target);

 private:
  void showHeld(int id);
  void showTime();
  static bool disabledIn(const platform::Json& disabled, const platform::Json& id);
  std::array<platform::Json, SLOTS> offers_{};
  platform::Sprite* ui_ = nullptr;
  platform::Sprite* held_ = nullptr;
  std::unique_ptr<platform::Sprite> heldOff_;
};

}  // namespace card::dungeons
