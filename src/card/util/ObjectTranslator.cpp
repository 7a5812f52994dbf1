/*
 * Makes a mirrored copy of a bitmap by drawing it through a reflecting matrix.
 */
#include "card/util/ObjectTranslator.h"

#include "platform/display/BitmapData.h"

namespace card::util {

std::shared_ptr<platform::BitmapData> ObjectTranslator::flipHorizontal(const platform::BitmapData& picture,
                                                                       bool transparent, uint32_t fillColor) {
  auto out =
      platform::BitmapData::create(std::max(picture.width(), 1), std::max(picture.height(), 1), transparent, fillColor);
  // x becomes width - x: in a 10 px picture, column 0 to 1 lands on 9 to 10.
  const platform::Matrix mirror{-1, 0, 0, 1, static_cast<double>(picture.width()), 0};
  out->draw(picture, &mirror);
  return out;
}

}  // namespace card::util
