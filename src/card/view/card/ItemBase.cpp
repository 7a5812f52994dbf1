/*
 * Defines the virtual destructor through which ItemBase pointers delete derived widgets.
 */
#include "card/view/card/ItemBase.h"

namespace card::card {

ItemBase::~ItemBase() = default;

}  // namespace card::card
