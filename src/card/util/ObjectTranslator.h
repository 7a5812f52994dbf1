#pragma once
#include <memory>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace platform {
class BitmapData;
}

namespace card::util {

// Plain objects into typed records, and mirrored copies of bitmaps.
class ObjectTranslator {
 public:
  // A new record whose declared fields hold the object's values of the
  // same names.
  template <ria::DeclaresFields R>
  static R objectToInstance(const platform::Json& object) {
    R record;
    R::fields().fill(record, object);
    return record;
  }

  // A new bitmap (the caller's) of the same size, filled with the fill
  // colour, holding the picture mirrored left to right.
  static std::shared_ptr<platform::BitmapData> flipHorizontal(const platform::BitmapData& picture,
                                                              bool transparent = true, uint32_t fillColor = 0);
};

}  // namespace card::util
