#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"

namespace platform {

// Reading dynamic answer values the way the original runtime coerced them.
// None of these throws.

// A number from a number or a numeric text; anything else (objects, lists,
// null, non-numeric text, NaN) is 0. Booleans count as 1 and 0.
double toNumber(const Json& v);
// toNumber truncated toward zero and clamped into the 64-bit range.
int64_t toInt(const Json& v);
// int32 flavour, wrapping like the original's int() coercion.
int32_t toInt32(const Json& v);
// A text from anything: texts as they are, integers without a decimal
// point, other numbers in their shortest form, true/false, null as "null",
// objects and lists as compact JSON.
std::string toText(const Json& v);
// A flag that is "set": true, a non-zero number or any non-empty text.
bool toFlag(const Json& v);

// Member lookup that never throws: the value at key, or null when the value
// is not an object or lacks the key.
const Json& member(const Json& obj, const char* key);

// Parses a number from the whole text (blanks around it allowed, an empty
// text is 0, "0x" texts are hexadecimal); false when it is not one.
bool parseNumber(const std::string& s, double& out);
// Number formatting as the runtime printed numbers: integers without a
// decimal point, otherwise up to 15 significant digits.
std::string formatNumber(double d);

}  // namespace platform
