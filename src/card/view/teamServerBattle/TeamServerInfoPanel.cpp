/*
 * Fills a banner with a server's name and its number as digit pictures, rebuilding the digits
 * whenever setInfo() is called.
 */
#include "card/view/teamServerBattle/TeamServerInfoPanel.h"

#include "card/res/teamServer/TeamServerClips.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"
#include "platform/display/Bitmap.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;

TeamServerInfoPanel::TeamServerInfoPanel(int side) {
  setName(side == 1 ? "mc_rightServer" : "mc_leftServer");
  setMouseChildren(false);
  clip_ = addChild(TeamServerClips::serverInfo());
  if (side == 1 && clip_->numChildren() > 0) {
    // Mirrored in place: flipped about its own width.
    platform::DisplayObject* bg = clip_->getChildAt(0);
    // A negative scale draws the banner to the left of its x, so adding the width brings it back
    // over the same area.
    bg->setScaleX(-1);
    bg->setX(bg->x() + TeamServerClips::kServerInfoWidth);
  }
}

// May be called repeatedly: without digits it does nothing.
void TeamServerInfoPanel::disposeServerIdBitmap() {
  if (digits_ && digits_->parent()) digits_->parent()->removeChild(digits_);
  digits_ = nullptr;
}

void TeamServerInfoPanel::setInfo(const std::string& number, const std::string& name) {
  disposeServerIdBitmap();
  if (number.empty() || name.empty()) {
    Parts::text(clip_, "txt_serverName", "");
    return;
  }
  std::unique_ptr<platform::Bitmap> digits = Parts::serverDigits(number);
  const platform::DisplayObject* field = Parts::part(clip_, "txt_serverName");
  const double fieldTop = field ? field->y() : 110;
  // Centred on the banner, 5 above the name. With the field at 110 and digits 40 high, their top
  // is at 65.
  digits->setPosition((TeamServerClips::kServerInfoWidth - digits->width()) / 2, fieldTop - 5 - digits->height());
  digits_ = addChild(std::move(digits));
  Parts::text(clip_, "txt_serverName", name);
}

}  // namespace card::teamServerBattle
