#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::legion {

// A text that an answer may leave out: a record field whose key was absent
// has no value, and a screen that shows it leaves its text field as it was.
using MaybeText = std::optional<std::string>;

// The text of a maybe-text, the empty text when there is none.
inline std::string textOf(const MaybeText& t) { return t.value_or(std::string()); }
// A maybe-text read as a whole number (truncated; none or junk is 0).
int wholeOf(const MaybeText& t);

// A field that copies the answer's value as text (numbers as their decimal
// text, null as no text).
template <class R>
ria::Field<R> textField(const char* key, MaybeText R::*member) {
  return ria::Field<R>(key, [member](R& r, const platform::Json& v) {
    if (v.is_null())
      r.*member = std::nullopt;
    else
      r.*member = platform::toText(v);
  });
}

// One legion of the list or of a search answer; the member's own legion has
// the same fields (MyLegionInfoVo).
struct LegionInfoVo {
  MaybeText LegionId, Name, HeadName, HeadId, HeadLevel, Emblem, Slogan, EmblemLevel, CreateTime, CreateId,
      MemberCount, Members, LegionLevel, HeadSex, Contribute1, Contribute2, Contribute3, Contribute4, Contribute5,
      Contribute6, Contribute7, Contribute8, Contribute9, Resources;
  static const ria::FieldTable<LegionInfoVo>& fields();
  LegionInfoVo() = default;
  explicit LegionInfoVo(const platform::Json& object) { fields().fill(*this, object); }
  // The current member count: the whole number before the first "/".
  int memberNumber() const;
};

struct MyLegionInfoVo : LegionInfoVo {
  MyLegionInfoVo() = default;
  explicit MyLegionInfoVo(const platform::Json& object) : LegionInfoVo(object) {}
};

// The member's own standing in the legion; Duty is present exactly while the
// member belongs to one.
struct MyInfoVo {
  MaybeText Level, Duty, Contribute, JoinTime, Honor, Uid, LegionId;
  static const ria::FieldTable<MyInfoVo>& fields();
  MyInfoVo() = default;
  explicit MyInfoVo(const platform::Json& object) { fields().fill(*this, object); }
};

// One member of the legion.
struct LegionMemberVo {
  MaybeText Uid, Avatar, Level, Duty, Contribute, JoinTime, LastLoginDate, NickName, Rank, Honor, Sex, LegionId;
  static const ria::FieldTable<LegionMemberVo>& fields();
  LegionMemberVo() = default;
  explicit LegionMemberVo(const platform::Json& object) { fields().fill(*this, object); }
};

// One technology of the legion, under its type key; type "0" is the asset
// fund. The key goes in first, so a Type inside the entry wins.
struct TechVo {
  MaybeText Contribute, Level, NextContribute, Name, Description, Add, CurrContribute, Progress, Type;
  static const ria::FieldTable<TechVo>& fields();
  TechVo() = default;
  TechVo(const platform::Json& entry, const std::string& key) {
    Type = key;
    fields().fill(*this, entry);
  }
};

// One request to join the member's legion.
struct ApplicantVo {
  MaybeText Uid, Avatar, Level, NickName, LastLoginDate, Rank, Sex;
  static const ria::FieldTable<ApplicantVo>& fields();
  ApplicantVo() = default;
  explicit ApplicantVo(const platform::Json& object) { fields().fill(*this, object); }
};

// The portrait card of a row: Avatar, or 10000 / 10001 by sex when it is 0.
int portraitCard(const MaybeText& avatar, const MaybeText& sex);

// The elements of an answer's array (anything else: none), each made into a
// record, in order.
template <class R>
std::vector<R> recordsOf(const platform::Json& array) {
  std::vector<R> out;
  if (!array.is_array()) return out;
  for (const auto& element : array) out.emplace_back(element);
  return out;
}

// The technologies of an answer's Techs object, in the order its keys came.
std::vector<TechVo> techsOf(const platform::Json& techs);

}  // namespace card::legion
