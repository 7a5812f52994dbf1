#include "platform/core/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

namespace platform {

namespace {
const Json& nullJson() {
  static const Json n;
  return n;
}
}  // namespace

bool parseNumber(std::string_view s, double& out) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  if (b == e) {
    // The original runtime reads an empty or blank text as 0.
    out = 0;
    return true;
  }
  std::string_view t = s.substr(b, e - b);
  // Most numeric texts of the game data are short runs of digits: read
  // those at once. Up to 15 digits the value is exact, as strtod gives it.
  {
    bool negative = t[0] == '-';
    size_t digits = t.size() - (negative ? 1 : 0);
    if (digits > 0 && digits <= 15) {
      int64_t v = 0;
      size_t i = negative ? 1 : 0;
      for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
      if (i == t.size()) {
        out = negative ? -static_cast<double>(v) : static_cast<double>(v);
        return true;
      }
    }
  }
  // strtod wants a terminated text.
  std::string terminated(t);
  // Hexadecimal "0x.." texts are numbers to the runtime as well.
  if (terminated.size() > 2 && terminated[0] == '0' && (terminated[1] == 'x' || terminated[1] == 'X')) {
    char* end = nullptr;
    unsigned long long v = std::strtoull(terminated.c_str() + 2, &end, 16);
    if (end && *end == '\0') {
      out = static_cast<double>(v);
      return true;
    }
    return false;
  }
  for (char c : terminated) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
          c == 'E'))
      return false;
  }
  char* end = nullptr;
  double v = std::strtod(terminated.c_str(), &end);
  if (!end || *end != '\0') return false;
  out = v;
  return true;
}

namespace {
// A numeric text's number; 0 for any other text (and for NaN).
double numberOfText(std::string_view s) {
  double d = 0;
  if (parseNumber(s, d) && !std::isnan(d)) return d;
  return 0.0;
}
}  // namespace

double toNumber(const Json& v) {
  switch (v.type()) {
    case Json::value_t::number_integer:
      return static_cast<double>(v.get<int64_t>());
    case Json::value_t::number_unsigned:
      return static_cast<double>(v.get<uint64_t>());
    case Json::value_t::number_float: {
      double d = v.get<double>();
      return std::isnan(d) ? 0.0 : d;
    }
    case Json::value_t::boolean:
      return v.get<bool>() ? 1.0 : 0.0;
    case Json::value_t::string:
      return numberOfText(v.get_ref<const std::string&>());
    default:
      return 0.0;
  }
}

int64_t toInt(const Json& v) {
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                           : static_cast<int64_t>(u);
  }
  double d = toNumber(v);
  if (!std::isfinite(d)) return 0;
  if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::trunc(d));
}

int32_t toInt32(const Json& v) {
  double d = toNumber(v);
  if (!std::isfinite(d)) return 0;
  double t = std::fmod(std::trunc(d), 4294967296.0);
  if (t < 0) t += 4294967296.0;
  uint32_t u = static_cast<uint32_t>(t);
  return static_cast<int32_t>(u);
}

std::string formatNumber(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == std::trunc(d) && std::fabs(d) < 1e21) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", d);
    std::string s(buf);
    if (s == "-0") s = "0";
    return s;
  }
  char buf[40];
  for (int prec = 1; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  return buf;
}

std::string toText(const Json& v) {
  switch (v.type()) {
    case Json::value_t::string:
      return v.get<std::string>();
    case Json::value_t::number_integer:
      return std::to_string(v.get<int64_t>());
    case Json::value_t::number_unsigned:
      return std::to_string(v.get<uint64_t>());
    case Json::value_t::number_float:
      return formatNumber(v.get<double>());
    case Json::value_t::boolean:
      return v.get<bool>() ? "true" : "false";
    case Json::value_t::null:
      return "null";
    default:
      return v.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

bool toFlag(const Json& v) {
  switch (v.type()) {
    case Json::value_t::boolean:
      return v.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return toNumber(v) != 0.0;
    case Json::value_t::string:
      return !v.get_ref<const std::string&>().empty();
    default:
      return false;
  }
}

const Json& member(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullJson();
  auto it = obj.find(key);
  if (it == obj.end()) return nullJson();
  return *it;
}

// ---------------------------------------------------------------------------
// Values seen through a ValueView. Its conversions are the Json ones above:
// a number, flag or null reaches them as a scalar Json (which allocates
// nothing), a list or an object as the Json it stands for. Only a text is
// read in place, by the same reading of numeric texts, since a Json of it
// would copy it first.

namespace {

const ValueView::Source& jsonSource() {
  static const ValueView::Source source{
      [](const ValueView& list, void (*fn)(void*, const ValueView&), void* ctx) {
        for (const Json& e : *list.json()) fn(ctx, ValueView(e));
      },
      [](const ValueView& obj, void (*fn)(void*, std::string_view, const ValueView&), void* ctx) {
        const Json& o = *obj.json();
        for (auto it = o.begin(); it != o.end(); ++it) fn(ctx, it.key(), ValueView(it.value()));
      },
      [](const ValueView& v, Json& out) { out = *v.json(); },
  };
  return source;
}

}  // namespace

ValueView::ValueView(const Json& v) : json_(&v) {
  switch (v.type()) {
    case Json::value_t::boolean:
      type_ = Type::Boolean;
      scalar_.b = v.get<bool>();
      break;
    case Json::value_t::number_integer:
      type_ = Type::Integer;
      scalar_.i = v.get<int64_t>();
      break;
    case Json::value_t::number_unsigned:
      type_ = Type::Unsigned;
      scalar_.u = v.get<uint64_t>();
      break;
    case Json::value_t::number_float:
      type_ = Type::Float;
      scalar_.d = v.get<double>();
      break;
    case Json::value_t::string:
      type_ = Type::Text;
      text_ = v.get_ref<const std::string&>();
      break;
    case Json::value_t::array:
      type_ = Type::List;
      source_ = &jsonSource();
      break;
    case Json::value_t::object:
      type_ = Type::Object;
      source_ = &jsonSource();
      break;
    default:
      // Null, and binary values, which JSON text never holds.
      type_ = Type::Null;
      break;
  }
}

Json ValueView::scalar() const {
  switch (type_) {
    case Type::Boolean:
      return Json(scalar_.b);
    case Type::Integer:
      return Json(scalar_.i);
    case Type::Unsigned:
      return Json(scalar_.u);
    case Type::Float:
      return Json(scalar_.d);
    default:
      return Json();
  }
}

Json ValueView::toJson() const {
  if (json_) return *json_;
  switch (type_) {
    case Type::Text:
      return Json(std::string(text_));
    case Type::List:
    case Type::Object: {
      Json out;
      source_->toJson(*this, out);
      return out;
    }
    default:
      return scalar();
  }
}

namespace {
// Most numbers of the static data are short decimal texts ("12", "-3"):
// up to nine digits, read at once, they are what the general path gives
// (exact, and within 32 bits), without going through a fraction.
bool shortDecimal(std::string_view s, int32_t& out) {
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  if (s.size() == i || s.size() - i > 9) return false;
  int32_t v = 0;
  for (; i < s.size(); ++i) {
    unsigned d = static_cast<unsigned char>(s[i]) - unsigned{'0'};
    if (d > 9) return false;
    v = v * 10 + static_cast<int32_t>(d);
  }
  out = s[0] == '-' ? -v : v;
  return true;
}
}  // namespace

double toNumber(const ValueView& v) { return v.isText() ? numberOfText(v.asText()) : toNumber(v.scalar()); }
int64_t toInt(const ValueView& v) {
  int32_t small = 0;
  if (v.isText() && shortDecimal(v.asText(), small)) return small;
  return toInt(v.isText() ? Json(numberOfText(v.asText())) : v.scalar());
}
int32_t toInt32(const ValueView& v) {
  int32_t small = 0;
  if (v.isText() && shortDecimal(v.asText(), small)) return small;
  switch (v.type()) {
    case ValueView::Type::Integer:
      // Wrapped into 32 bits, as the general path does for any integer a
      // fraction holds exactly.
      if (v.asInteger() > -(int64_t{1} << 53) && v.asInteger() < (int64_t{1} << 53))
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v.asInteger())));
      break;
    default:
      break;
  }
  return toInt32(v.isText() ? Json(numberOfText(v.asText())) : v.scalar());
}
bool toFlag(const ValueView& v) { return v.isText() ? !v.asText().empty() : toFlag(v.scalar()); }

std::string toText(const ValueView& v) {
  if (v.json()) return toText(*v.json());
  switch (v.type()) {
    case ValueView::Type::Text:
      return std::string(v.asText());
    case ValueView::Type::List:
    case ValueView::Type::Object:
      return toText(v.toJson());
    default:
      return toText(v.scalar());
  }
}

}  // namespace platform
