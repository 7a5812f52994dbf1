#pragma once
#include <stdexcept>

namespace ria {

// A programming fault: an object made in a way its class refuses (a second
// controller of one class, a controller made without getInstance). Nothing
// catches it in normal flow; it shows the fault where it was made.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace ria
