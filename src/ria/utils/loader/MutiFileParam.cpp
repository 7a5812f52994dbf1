/*
 * Constructor and destructor are defined where UrlLoader is complete, as unique_ptr's deletion
 * requires.
 */
#include "ria/utils/loader/MutiFileParam.h"

#include "platform/display/BitmapData.h"
#include "platform/net/UrlLoader.h"

namespace ria {

MutiFileParam::MutiFileParam() = default;
MutiFileParam::~MutiFileParam() = default;

}  // namespace ria
