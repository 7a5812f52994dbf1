/*
 * Holds the field tables of the legion records and the helpers that read numbers out of them. The
 * tables store values as optional text, even numeric ones, so code that needs a number converts it
 * with wholeOf. Each table is built on the first call of its fields method, which the constructors
 * taking JSON go through.
 */
#include "card/vo/legion/LegionRecords.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace card::legion {

int wholeOf(const MaybeText& t) {
  if (!t) return 0;
  // Wrapped as a JSON string so that the text goes through the same toInt32 conversion as other
  // JSON values.
  return platform::toInt32(platform::Json(*t));
}

int portraitCard(const MaybeText& avatar, const MaybeText& sex) {
  // An avatar that is absent, "0" or junk reads as 0 here and falls through to the sex: avatar "0"
  // with sex "1" gives 10001.
  const int id = wholeOf(avatar);
  if (id != 0) return id;
  return wholeOf(sex) == 0 ? 10000 : 10001;
}

int LegionInfoVo::memberNumber() const {
  const std::string count = textOf(MemberCount);
  // "12/30" gives 12. Without a slash find returns npos, and substr then takes the whole text, so
  // "12" gives 12 as well.
  return wholeOf(count.substr(0, count.find('/')));
}

// The member's name is also the answer's key, so renaming a member changes which key is read.
#define LEGION_TEXT(R, name) textField<R>(#name, &R::name)

const ria::FieldTable<LegionInfoVo>& LegionInfoVo::fields() {
  using R = LegionInfoVo;
  static const ria::FieldTable<R> table{
      LEGION_TEXT(R, LegionId),    LEGION_TEXT(R, Name),        LEGION_TEXT(R, HeadName),
      LEGION_TEXT(R, HeadId),      LEGION_TEXT(R, HeadLevel),   LEGION_TEXT(R, Emblem),
      LEGION_TEXT(R, Slogan),      LEGION_TEXT(R, EmblemLevel), LEGION_TEXT(R, CreateTime),
      LEGION_TEXT(R, CreateId),    LEGION_TEXT(R, MemberCount), LEGION_TEXT(R, Members),
      LEGION_TEXT(R, LegionLevel), LEGION_TEXT(R, HeadSex),     LEGION_TEXT(R, Contribute1),
      LEGION_TEXT(R, Contribute2), LEGION_TEXT(R, Contribute3), LEGION_TEXT(R, Contribute4),
      LEGION_TEXT(R, Contribute5), LEGION_TEXT(R, Contribute6), LEGION_TEXT(R, Contribute7),
      LEGION_TEXT(R, Contribute8), LEGION_TEXT(R, Contribute9), LEGION_TEXT(R, Resources),
  };
  return table;
}

// A null Duty empties the member again, so a record filled anew after leaving reads as belonging
// to no legion.
const ria::FieldTable<MyInfoVo>& MyInfoVo::fields() {
  using R = MyInfoVo;
  static const ria::FieldTable<R> table{
      LEGION_TEXT(R, Level), LEGION_TEXT(R, Duty), LEGION_TEXT(R, Contribute), LEGION_TEXT(R, JoinTime),
      LEGION_TEXT(R, Honor), LEGION_TEXT(R, Uid),  LEGION_TEXT(R, LegionId),
  };
  return table;
}

const ria::FieldTable<LegionMemberVo>& LegionMemberVo::fields() {
  using R = LegionMemberVo;
  static const ria::FieldTable<R> table{
      LEGION_TEXT(R, Uid),      LEGION_TEXT(R, Avatar),        LEGION_TEXT(R, Level),    LEGION_TEXT(R, Duty),
      LEGION_TEXT(R, Contribute), LEGION_TEXT(R, JoinTime),    LEGION_TEXT(R, LastLoginDate),
      LEGION_TEXT(R, NickName), LEGION_TEXT(R, Rank),          LEGION_TEXT(R, Honor),    LEGION_TEXT(R, Sex),
      LEGION_TEXT(R, LegionId),
  };
  return table;
}

const ria::FieldTable<TechVo>& TechVo::fields() {
  using R = TechVo;
  static const ria::FieldTable<R> table{
      LEGION_TEXT(R, Contribute), LEGION_TEXT(R, Level),          LEGION_TEXT(R, NextContribute),
      LEGION_TEXT(R, Name),       LEGION_TEXT(R, Description),    LEGION_TEXT(R, Add),
      LEGION_TEXT(R, CurrContribute), LEGION_TEXT(R, Progress),   LEGION_TEXT(R, Type),
  };
  return table;
}

const ria::FieldTable<ApplicantVo>& ApplicantVo::fields() {
  using R = ApplicantVo;
  static const ria::FieldTable<R> table{
      LEGION_TEXT(R, Uid),           LEGION_TEXT(R, Avatar), LEGION_TEXT(R, Level), LEGION_TEXT(R, NickName),
      LEGION_TEXT(R, LastLoginDate), LEGION_TEXT(R, Rank),   LEGION_TEXT(R, Sex),
  };
  return table;
}

std::vector<TechVo> techsOf(const platform::Json& techs) {
  std::vector<TechVo> out;
  if (!techs.is_object()) return out;
  // Iterators rather than a range-for, because the key is needed as the type and a range-for gives
  // just the values.
  for (auto it = techs.begin(); it != techs.end(); ++it) out.emplace_back(it.value(), it.key());
  return out;
}

}  // namespace card::legion
