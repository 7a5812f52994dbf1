/*
 * Converts single values between parsed input and the typed members of a record: assignField on
 * the way in, readField on the way out, chosen by overload on the member's type. Lists are rebuilt
 * element by element through the same scalar conversions. The helpers at the end build JSON lists
 * and objects for templates that see only a declaration of Json.
 */
#include "ria/vo/FieldTable.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace ria {

void assignField(int32_t& out, const ValueView& in) { out = platform::toInt32(in); }
void assignField(int64_t& out, const ValueView& in) { out = platform::toInt(in); }
void assignField(double& out, const ValueView& in) { out = platform::toNumber(in); }
void assignField(bool& out, const ValueView& in) { out = platform::toFlag(in); }

// A null written into a text field leaves it without text, as assigning null
// to a typed text did in the original runtime; the shared conversion would
// give the four letters "null".
void assignField(std::string& out, const ValueView& in) {
  if (in.isNull()) {
    out.clear();
  } else if (in.isText()) {
    out.assign(in.asText());
  } else {
    out = platform::toText(in);
  }
}

void assignField(std::vector<int32_t>& out, const ValueView& in) {
  // Cleared first, so a value without elements leaves an empty list, not the old entries.
  out.clear();
  in.forEachElement([&out](const ValueView& v) { out.push_back(platform::toInt32(v)); });
}

void assignField(std::vector<std::string>& out, const ValueView& in) {
  out.clear();
  in.forEachElement([&out](const ValueView& v) {
    // The text overload turns a null entry into an empty string that keeps its place.
    std::string text;
    assignField(text, v);
    out.push_back(std::move(text));
  });
}

void assignField(Json& out, const ValueView& in) { out = in.toJson(); }

void readField(int32_t v, Json& out) { out = v; }
void readField(int64_t v, Json& out) { out = v; }
void readField(double v, Json& out) { out = v; }
void readField(bool v, Json& out) { out = v; }
void readField(const std::string& v, Json& out) { out = v; }
void readField(const std::vector<int32_t>& v, Json& out) { out = Json(v); }
void readField(const std::vector<std::string>& v, Json& out) { out = Json(v); }
void readField(const Json& v, Json& out) { out = v; }

void makeList(Json& out) { out = Json::array(); }
void makeObject(Json& out) { out = Json::object(); }

void appendTo(Json& list, const std::function<void(Json&)>& fill) {
  // Starts as null, so an element that fill leaves alone is still appended.
  Json element;
  fill(element);
  list.push_back(std::move(element));
}

Json& memberSlot(Json& obj, const std::string& key) { return obj[key]; }

}  // namespace ria
