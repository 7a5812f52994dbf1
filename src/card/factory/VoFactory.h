#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "card/factory/StaticData.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"
#include "card/vo/stage/MapVo.h"
#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"
#include "platform/core/KeyedHash.h"

namespace card::factory {

// The static game data in memory: every card, rune, skill and campaign map
// by id. Tables are filled and never emptied: a load replaces the records
// of the ids it brings and keeps all others. Keys are the ids as decimal
// text, so a numeric id and its text name the same entry; the ids come
// from the server, so they are hashed under the process's own key.
//
// Card, rune and skill records are shared by every reader and never
// changed; a reader that needs to change one works on a copy (getCardVo
// hands out copies). Map records are shared with the campaign, which writes
// the player's progress into their stages.
//
// One instance, from getInstance(); it cannot be made any other way.
class VoFactory {
 public:
  template <class R>
  using Table = std::unordered_map<std::string, std::shared_ptr<R>, platform::KeyedHash, std::equal_to<>>;

  Table<const card::CardVo> cardVoDictionary;
  Table<const card::RuneVo> runeVoDictionary;
  Table<const card::SkillVo> skillVoDictionary;
  Table<stage::MapVo> mapVoDictionary;

  static VoFactory& getInstance();

  VoFactory(const VoFactory&) = delete;
  VoFactory& operator=(const VoFactory&) = delete;

  // One table from an answer object; the records of the answer's list, or
  // the reason there is none (the table is then left as it was).
  static platform::ErrorOr<size_t> initCard(const platform::Json& answer);
  static platform::ErrorOr<size_t> initRune(const platform::Json& answer);
  static platform::ErrorOr<size_t> initSkill(const platform::Json& answer);
  static platform::ErrorOr<size_t> initMap(const platform::Json& answer);
  // One table from an answer's text, as the cached files hold it; the
  // padded form reads a file of the file cache in place (see
  // StaticDataReader).
  static platform::ErrorOr<size_t> initFromText(StaticTable table, std::string_view text);
  static platform::ErrorOr<size_t> initFromPadded(StaticTable table, char* text, size_t size);

  // Puts read records into the tables, each under its id, replacing a
  // record of the same id.
  void apply(StaticData&& data);

  // A copy of the card record, which the caller may change freely; null
  // for an id the table lacks.
  std::shared_ptr<card::CardVo> getCardVo(const std::string& id) const;
  std::shared_ptr<card::CardVo> getCardVo(int64_t id) const { return getCardVo(std::to_string(id)); }
  // The shared records themselves; null for an id the table lacks.
  static std::shared_ptr<const card::RuneVo> getRuneVo(int64_t id);
  static std::shared_ptr<const card::SkillVo> getSkillVo(int64_t id);
  // The map record itself, or null.
  std::shared_ptr<stage::MapVo> getMapVo(const std::string& id) const;
  void setMapVo(const std::string& id, std::shared_ptr<stage::MapVo> map);
  // The skill table as the card and rune records look skills up.
  static card::SkillLookup skillLookup();

  // The key a record goes under.
  static std::string keyOf(const card::CardVo& r) { return std::to_string(r.CardId); }
  static std::string keyOf(const card::RuneVo& r) { return std::to_string(r.RuneId); }
  static std::string keyOf(const card::SkillVo& r) { return std::to_string(r.SkillId); }
  static std::string keyOf(const stage::MapVo& r) { return r.MapStageId; }

  // Empties every table, for tests and benchmarks that start from nothing.
  static void resetForTests();

 private:
  VoFactory() = default;
  static platform::ErrorOr<size_t> init(StaticTable table, const platform::Json& answer);
};

}  // namespace card::factory
