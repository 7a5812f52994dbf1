/*
 * Loads static tables of cards, runes, skills and maps into records and checks what comes out. The
 * same table can come in as a parsed answer (readAnswer and the init methods), as text
 * (StaticDataReader::read, initFromText) or as padded text read in place (readPadded), and the
 * tests hold these ways against each other by dumping the records to one string. VoFactory keeps
 * its records in shared static state, so the fixture empties it around each test. The reader's
 * stretch is shared too: a test that changes it has to set it back to 0 before it can return.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/factory/StaticData.h"
#include "card/factory/StaticDataReader.h"
#include "card/factory/VoFactory.h"
#include "card/vo/stage/StoryLines.h"

using card::factory::StaticData;
using card::factory::StaticDataReader;
using card::factory::StaticTable;
using card::factory::VoFactory;
using Json = platform::Json;

namespace {

class VoFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override { VoFactory::resetForTests(); }
  void TearDown() override { VoFactory::resetForTests(); }
  VoFactory& factory() { return VoFactory::getInstance(); }
};

template <class List>
std::string dumpAll(const List& records) {
  // Writes each record through its type's own fields() list, so comparing two dumps compares the
  // declared fields in list order. A field missing from fields() would not show up in a
  // difference.
  Json out = Json::array();
  for (const auto& r : records) {
    Json one;
    // The lists hold pointers, so *r is a reference to a possibly const record. decay_t strips
    // both and leaves the plain type whose static fields() is called, which lets one template
    // serve all four lists.
    std::decay_t<decltype(*r)>::fields().toJson(*r, one);
    out.push_back(std::move(one));
  }
  return out.dump();
}

// The text with the parser's padding after it, read in place.
platform::ErrorOr<size_t> readInPlace(StaticTable table, const std::string& text, StaticData& d) {
  // The size handed over is that of the text without the padding; the zero bytes only have to be
  // readable behind it. The buffer dies when this helper returns while d lives on, so the records
  // the caller then looks at must not point into it.
  std::string padded = text + std::string(StaticDataReader::padding(), '\0');
  return StaticDataReader::readPadded(table, padded.data(), text.size(), d);
}

// A StaticData argument fits the template above as well, but the compiler prefers this plain
// overload. The version goes in after the lists, so two readings that agree on the records but not
// on the version still differ.
std::string dumpAll(const StaticData& d) {
  return dumpAll(d.cards) + dumpAll(d.runes) + dumpAll(d.skills) + dumpAll(d.maps) + "|" +
         (d.version ? *d.version : "(none)");
}

// Mixes numbers and texts for the same kind of field, such as Rank as 0, "0" and 1. In this raw
// literal the Dialogue text has a doubled backslash before each n, which JSON reads as one
// backslash and an n, so the parsed text holds two such pairs and no line break.
const char* kMaps = R"({"status":1,"data":[
  {"MapStageId":"1","Name":"Forest","Count":"10","Rank":0,"Prev":"0","Next":2,"Extra":[1,2],
   "MapStageDetails":[
     {"MapStageDetailId":"1","MapStageId":"1","Rank":"0","Type":2,"X":"12.5","Y":40,"NextBranch":7,
      "Levels":[{"EnergyExpend":"2","Hint":"3","FirstBonusWin":"Card_14","AchievementText":"win",
                 "Dialogues":[{"Icon":"7","NPC":"x","Dialogue":"a"}]},
                {"EnergyExpend":4}],
      "Dialogue":[{"Orientations":"1","Icon":"3","NPC":"player_name","Dialogue":"Hello\\nthere\\nfriend","More":1},
                  {"Icon":"5","Dialogue":7}],
      "DialogueAfter":null},
     {"MapStageDetailId":"2","Rank":1}]},
  {"MapStageId":"2","Name":"Lake"}]})";

}  // namespace

TEST_F(VoFactoryTest, RecordsAreFilledByNameAndHandedOutByIdAsTextOrNumber) {
  // Five elements, of which only the first two are objects. The ids come once as text and once as
  // number, and HpArray mixes both kinds as well.
  ASSERT_TRUE(VoFactory::initCard(Json::parse(R"({"status":1,"data":{"Cards":[
      {"CardId":"14","CardName":"Knight","Cost":"9","HpArray":[300,"330"],"Unknown":{"a":1}},
      {"CardId":3,"Color":2}, 7, "text", null]}})"))
                  .ok());
  ASSERT_TRUE(VoFactory::initRune(Json::parse(R"({"data":{"Runes":[{"RuneId":"2","RuneName":"Stone"}]}})")).ok());
  ASSERT_TRUE(VoFactory::initSkill(Json::parse(R"({"data":{"Skills":[{"SkillId":12,"Name":"Burn"}]}})")).ok());

  // Elements that are no objects make no records.
  EXPECT_EQ(factory().cardVoDictionary.size(), 2u);
  // The card was loaded with a text id and is found by "14" here and by the number 14 below; card
  // 3 was loaded with a number. Both forms of an id lead to the same key.
  auto knight = factory().getCardVo("14");
  ASSERT_TRUE(knight);
  EXPECT_EQ(knight->CardName, "Knight");
  EXPECT_EQ(knight->Cost, 9);
  EXPECT_EQ(knight->HpArray, (std::vector<int32_t>{300, 330}));
  EXPECT_EQ(factory().getCardVo(3)->Color, 2);
  EXPECT_FALSE(factory().getCardVo("99"));

  // A card comes out as a copy; runes and skills as the shared record.
  knight->CardName = "changed";
  EXPECT_EQ(factory().getCardVo(14)->CardName, "Knight");
  // Compares pointers, not contents: two calls for the same card give two objects. A caller may
  // therefore change its card without touching the stored one.
  EXPECT_NE(factory().getCardVo(14), factory().getCardVo(14));
  ASSERT_TRUE(VoFactory::getRuneVo(2));
  EXPECT_EQ(VoFactory::getRuneVo(2)->RuneName, "Stone");
  // The same comparison for runes has to come out equal. Whoever changes a rune or skill got this
  // way changes it for everyone who holds it.
  EXPECT_EQ(VoFactory::getRuneVo(2), VoFactory::getRuneVo(2));
  EXPECT_EQ(VoFactory::getSkillVo(12)->Name, "Burn");
  // skillLookup() returns something callable with an id, and it must hand out the very record that
  // getSkillVo gives, not a copy.
  EXPECT_EQ(VoFactory::skillLookup()(12), VoFactory::getSkillVo(12));
  EXPECT_FALSE(VoFactory::getSkillVo(13));
}

TEST_F(VoFactoryTest, MapsCarryTheirStagesLevelsAndStoryLines) {
  // The load answers with the number of records it made, here Forest and Lake.
  ASSERT_EQ(*VoFactory::initMap(Json::parse(kMaps)), 2u);
  auto forest = factory().getMapVo("1");
  ASSERT_TRUE(forest);
  EXPECT_EQ(factory().getMapVo("1"), forest);  // the record itself
  EXPECT_EQ(forest->Name, "Forest");
  EXPECT_EQ(forest->Count, 10);
  EXPECT_EQ(forest->Next, 2);
  ASSERT_EQ(forest->MapStageDetails.size(), 2u);

  const auto& first = *forest->MapStageDetails[0];
  EXPECT_EQ(first.MapStageDetailId, "1");
  EXPECT_EQ(first.Rank, 0);
  EXPECT_EQ(first.Type, 2);
  EXPECT_DOUBLE_EQ(first.X, 12.5);
  // NextBranch is declared as text, so the number 7 becomes "7"; Type and Rank go the other way,
  // from text or number to a number.
  EXPECT_EQ(first.NextBranch, "7");
  ASSERT_EQ(first.Levels.size(), 2u);
  EXPECT_DOUBLE_EQ(first.Levels[0]->EnergyExpend, 2);
  EXPECT_EQ(first.Levels[0]->Hint, 3);
  EXPECT_EQ(first.Levels[0]->FirstBonusWin, "Card_14");
  ASSERT_EQ(first.Levels[0]->Dialogues.size(), 1u);
  EXPECT_EQ(first.Levels[0]->Dialogues[0]->Icon, "7");
  EXPECT_TRUE(first.Levels[1]->Dialogues.empty());

  // Story lines stay plain objects; only the first backslash-n pair of each
  // line's text becomes a line break.
  ASSERT_TRUE(first.Dialogue);
  const Json lines = first.Dialogue->lines();
  ASSERT_EQ(lines.size(), 2u);
  // In this C++ literal the first \n is a real line break and the \\n is still a backslash and an
  // n. The input had both as pairs, so just the first one was turned.
  EXPECT_EQ(lines[0]["Dialogue"], "Hello\nthere\\nfriend");
  EXPECT_EQ(lines[0]["NPC"], "player_name");
  // More is not a declared field of anything here, yet it survives, because a story line keeps its
  // object as given. The number 7 in the next line's Dialogue likewise stays a number and is not
  // turned into text.
  EXPECT_EQ(lines[0]["More"], 1);
  EXPECT_EQ(lines[1]["Dialogue"], 7);
  // DialogueAfter was null in the input, which counts the same as a missing key: there is no story
  // object at all, rather than one with no lines.
  EXPECT_FALSE(first.DialogueAfter);

  // A stage without levels has none.
  EXPECT_TRUE(forest->MapStageDetails[1]->Levels.empty());
  EXPECT_FALSE(forest->MapStageDetails[1]->Dialogue);
  EXPECT_TRUE(factory().getMapVo("2")->MapStageDetails.empty());
}

TEST_F(VoFactoryTest, ANewLoadReplacesTheIdsItBringsAndKeepsTheOthers) {
  const char* v1 = R"({"data":{"Cards":[{"CardId":1,"CardName":"a1"},{"CardId":2,"CardName":"b1"}]}})";
  const char* v2 = R"({"data":{"Cards":[{"CardId":"2","CardName":"b2"},{"CardId":3,"CardName":"c2"}]}})";
  for (bool fromText : {false, true}) {
    SCOPED_TRACE(fromText ? "from the text" : "from the answer");
    // SetUp ran once, before the loop. Without this reset the second pass would start with cards
    // 1, 2 and 3 of the first pass and prove nothing about its own loads.
    VoFactory::resetForTests();
    auto load = [&](const char* text) {
      return fromText ? VoFactory::initFromText(StaticTable::Cards, text) : VoFactory::initCard(Json::parse(text));
    };
    ASSERT_TRUE(load(v1).ok());
    // Taken from the dictionary and not through getCardVo, which hands out a new copy on each call
    // and so could never compare equal to a later pointer.
    auto kept = factory().cardVoDictionary.at("1");
    ASSERT_TRUE(load(v2).ok());
    // Ids 1 and 2, then 2 and 3, make three cards. The first load gives id 2 as a number and the
    // second as text, so the count also shows that both land on one key.
    EXPECT_EQ(factory().cardVoDictionary.size(), 3u);
    EXPECT_EQ(factory().cardVoDictionary.at("1"), kept);  // untouched, not rebuilt
    EXPECT_EQ(factory().getCardVo(2)->CardName, "b2");
    EXPECT_EQ(factory().getCardVo(3)->CardName, "c2");
    // A replaced record is a new one: nothing of the old survives in it.
    ASSERT_TRUE(load(R"({"data":{"Cards":[{"CardId":1}]}})").ok());
    // Card 1 was "a1" until this load brought it again without a CardName. Had the old record been
    // filled over instead of replaced, the old name would still be there.
    EXPECT_EQ(factory().getCardVo(1)->CardName, "");
  }
  // Maps the same, by their text id.
  ASSERT_TRUE(VoFactory::initMap(Json::parse(kMaps)).ok());
  // The first maps came from a parsed answer and this one from text; both ways write to the same
  // dictionary, so Forest stays and Lake becomes Sea.
  ASSERT_TRUE(VoFactory::initFromText(StaticTable::Maps, R"({"data":[{"MapStageId":"2","Name":"Sea"}]})").ok());
  EXPECT_EQ(factory().getMapVo("1")->Name, "Forest");
  EXPECT_EQ(factory().getMapVo("2")->Name, "Sea");
}

TEST_F(VoFactoryTest, AnAnswerWithoutItsListIsRefusedAndChangesNothing) {
  // One card is in place before the refused loads, so that the checks at the end can tell a load
  // that changed nothing from one that emptied or overwrote the table.
  ASSERT_TRUE(VoFactory::initCard(Json::parse(R"({"data":{"Cards":[{"CardId":1,"CardName":"a"}]}})")).ok());
  struct Case {
    StaticTable table;
    const char* text;
  };
  // Some cases are good JSON of the wrong shape: no data, a list under another table's name, an
  // object where the list belongs, or an array around everything. Others are not acceptable JSON
  // at all: a missing brace, trailing characters, or 1e400, which is beyond the range of a double.
  const Case cases[] = {
      {StaticTable::Cards, R"({"status":1})"},
      {StaticTable::Cards, R"({"status":1,"data":null})"},
      {StaticTable::Cards, R"({"status":1,"data":{"Cards":{"CardId":1}}})"},
      {StaticTable::Cards, R"({"status":1,"data":{"Runes":[{"CardId":1,"CardName":"x"}]}})"},
      // The last "data" counts, as in a parsed answer.
      {StaticTable::Cards, R"({"data":{"Cards":[{"CardId":1,"CardName":"x"}]},"data":{}})"},
      {StaticTable::Maps, R"({"status":1,"data":{"MapStageId":"1"}})"},
      {StaticTable::Maps, R"([{"data":[]}])"},
      {StaticTable::Runes, R"({"data":{"Runes":[]})"},
      {StaticTable::Skills, ""},
      {StaticTable::Skills, R"({"data":{"Skills":[]}} trailing)"},
      {StaticTable::Skills, R"({"data":{"Skills":[{"SkillId":1e400}]}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StaticData fromText;
    auto read = StaticDataReader::read(c.table, c.text, fromText);
    EXPECT_FALSE(read.ok());
    EXPECT_FALSE(read.error().empty());
    EXPECT_EQ(fromText.recordCount(), 0u);
    EXPECT_FALSE(VoFactory::initFromText(c.table, c.text).ok());
    StaticData inPlace;
    EXPECT_FALSE(readInPlace(c.table, c.text, inPlace).ok());
    // With exceptions turned off, parse gives a discarded value for malformed text. Such a text
    // never becomes an answer, so readAnswer is tried only on the cases that parse.
    auto parsed = Json::parse(c.text, nullptr, false);
    if (!parsed.is_discarded()) {
      StaticData fromAnswer;
      EXPECT_FALSE(card::factory::readAnswer(c.table, parsed, fromAnswer).ok());
    }
  }
  EXPECT_EQ(factory().cardVoDictionary.size(), 1u);
  EXPECT_EQ(factory().getCardVo(1)->CardName, "a");
  // An empty list is a list.
  EXPECT_EQ(*VoFactory::initFromText(StaticTable::Runes, R"({"data":{"Runes":[]}})"), 0u);
}

// The cached files are read straight into records; the request layer's
// answers are parsed first. Both ways give the same records and version.
TEST_F(VoFactoryTest, ReadingTheTextGivesWhatReadingTheParsedAnswerGives) {
  struct Case {
    StaticTable table;
    // A std::string here, because the large texts added below come from dump(), whose result is a
    // temporary that a plain pointer would outlive.
    std::string text;
    std::string version;
  };
  // The expected version follows from http inside version: a number becomes its digits, an object
  // its JSON text, while null or a version that is no object gives none. Of repeated keys the last
  // one counts, so http 2 followed by null gives "(none)". Cases 0 and 1 put version before and
  // after data.
  const Case cases[] = {
      {StaticTable::Cards,
       R"({"version":{"http":"20160704","stop":""},"status":1,"data":{"Other":[{"CardId":9}],"Cards":[
           {"CardId":"14","HpArray":[1,"2",[3]],"Skill":12,"SkillNew":null,"Cost":"x","Wait":1.9,"Evolution":true,
            "Deep":{"a":[{"b":{}}]},"AttackArray":{"0":1}},[1],{"CardId":-3}]}})",
       "20160704"},
      {StaticTable::Cards, R"({"data":{"Cards":[]},"version":{"http":123}})", "123"},
      {StaticTable::Cards, R"({"data":{"Cards":[]},"version":{"http":{"a":[1]}}})", R"({"a":[1]})"},
      {StaticTable::Cards, R"({"data":{"Cards":[]},"version":"v"})", "(none)"},
      {StaticTable::Cards,
       R"({"data":{"Cards":[{"CardId":1}]},"data":{"Cards":[{"CardId":2,"CardId":"5","HpArray":[1],"HpArray":"x"}]},
           "version":{"http":1},"version":{"http":2,"http":null}})",
       "(none)"},
      {StaticTable::Cards,
       R"({"data":{"Cards":[{"CardId":1}],"Cards":[{"CardId":2}]},"version":{"http":"a","http":"b"}})", "b"},
      {StaticTable::Runes, R"({"data":{"Runes":[{"RuneId":"2","ExpArray":[0,10],"LockSkill1":1.5}]}})", "(none)"},
      {StaticTable::Skills, R"({"data":{"Skills":[{"SkillId":"1e2","Name":"\u00e9\ud83d\ude00"}]}})", "(none)"},
      // An integer beyond 64 bits reads as a fraction.
      {StaticTable::Cards,
       R"({"data":{"Cards":[{"CardId":31111111111111111111111115,"Cost":-18446744073709551617}]},"version":{"http":1}})",
       "1"},
      {StaticTable::Maps, kMaps, "(none)"},
      {StaticTable::Maps,
       R"({"data":[{"MapStageId":7,"MapStageDetails":[{"Levels":{"a":1},"Dialogue":"x\\ny"},{"Levels":[1,{"Hint":2}]}],
                    "MapStageDetails":[{"Rank":"3","Dialogue":[{"Dialogue":"\\n\\n"}]}]}]})",
       "(none)"},
  };
  // Many records, read a stretch at a time: texts that hold brackets,
  // quotes and backslashes (some of them across the walk's 64-byte
  // blocks), elements that are no objects between them, and blanks.
  Json many = Json::array();
  for (int i = 0; i < 3000; ++i) {
    // Up to 60 letters of filler shift each record's end, so the special characters fall on ever
    // different places in the walk's blocks.
    std::string name = "card \u00e9 " + std::to_string(i) + std::string(static_cast<size_t>(i % 61), 'x');
    // The name now ends in a single backslash, which dump() writes as two, right before the
    // closing quote. A walk that took the second one as escaping that quote would run on past the
    // end of the text.
    if (i % 7 == 0) name += "]}\",{[\\";
    if (i % 11 == 0) name += "\\\\\"";
    many.push_back({{"CardId", i}, {"CardName", name}, {"HpArray", {i, "[", "}"}}});
    // Six elements in all are no records: texts at 0, 1000 and 2000, arrays at 500, 1500 and 2500.
    // Both kinds hold brackets inside a text, which must not be counted as structure.
    if (i % 500 == 0) many.push_back(i % 1000 == 0 ? Json("{not a record]") : Json(Json::array({"]"})));
  }
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({StaticTable::Cards, Json{{"data", {{"Cards", many}}}, {"version", {{"http", "big"}}}}.dump(), "big"});
  all.push_back(
      {StaticTable::Cards, Json{{"version", {{"http", "first"}}}, {"data", {{"Cards", many}}}}.dump(2), "first"});
  all.push_back({StaticTable::Maps, Json{{"data", many}, {"status", 1}}.dump(1, '\t'), "(none)"});
  for (const Case& c : all) {
    SCOPED_TRACE(c.text.substr(0, 200));
    StaticData fromText;
    StaticData inPlace;
    StaticData fromAnswer;
    auto read = StaticDataReader::read(c.table, c.text, fromText);
    auto readInPlaceResult = readInPlace(c.table, c.text, inPlace);
    auto readParsed = card::factory::readAnswer(c.table, Json::parse(c.text), fromAnswer);
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_TRUE(readInPlaceResult.ok()) << readInPlaceResult.error();
    ASSERT_TRUE(readParsed.ok());
    EXPECT_EQ(*read, *readParsed);
    EXPECT_EQ(*readInPlaceResult, *readParsed);
    EXPECT_EQ(dumpAll(fromText), dumpAll(fromAnswer));
    EXPECT_EQ(dumpAll(inPlace), dumpAll(fromAnswer));
    // The dumps only show that the ways agree with each other; this pins the version to the
    // expected value, so they cannot all be wrong in the same manner.
    EXPECT_EQ(fromText.version.value_or("(none)"), c.version);
    // Read apart after every record.
    StaticDataReader::setStretch(1);
    StaticData apart;
    auto readApart = StaticDataReader::read(c.table, c.text, apart);
    // Set back before the assertion below, since a failing ASSERT returns from the test at once
    // and would leave the stretch at 1 for the tests after it.
    StaticDataReader::setStretch(0);
    ASSERT_TRUE(readApart.ok()) << readApart.error();
    EXPECT_EQ(dumpAll(apart), dumpAll(fromAnswer));
  }
  // Index std::size(cases) is the first text added after the fixed cases, the compact one with
  // many. Its 3000 cards count and the six other elements do not; a refused load would show as 0.
  EXPECT_EQ(VoFactory::initFromText(StaticTable::Cards, all[std::size(cases)].text).valueOr(0), 3000u);
  StaticData d;
  // Case 4 is the one with doubled keys, so reordering the table means changing this index. The
  // second data wins, then the second CardId "5", then the second HpArray, whose "x" is no list
  // and leaves the array empty.
  ASSERT_TRUE(StaticDataReader::read(StaticTable::Cards, cases[4].text, d).ok());
  ASSERT_EQ(d.cards.size(), 1u);
  EXPECT_EQ(d.cards[0]->CardId, 5);
  EXPECT_TRUE(d.cards[0]->HpArray.empty());
}

// A text that is not JSON is refused, wherever in a long list of records
// the fault lies.
TEST_F(VoFactoryTest, AFaultAnywhereInALongListRefusesTheWholeText) {
  Json many = Json::array();
  for (int i = 0; i < 4000; ++i) many.push_back({{"CardId", i}, {"CardName", "name " + std::to_string(i)}});
  const std::string good = Json{{"data", {{"Cards", many}}}}.dump();
  // The text ends in }]}} and the search starts at the fourth character from the end, so last is
  // the closing brace of the final record.
  const size_t last = good.rfind('}', good.size() - 4);
  // Each fault is made in its own copy of the good text and has at least 1500 well-formed records
  // in front of it, so the reader has plenty of records behind it when it meets the fault.
  const std::string faults[] = {
      good.substr(0, good.size() - 3),                                          // cut short
      good.substr(0, good.size() / 2),                                          // cut in the middle
      good.substr(0, last + 1) + ",]}}",                                        // a separator without a record
      std::string(good).replace(good.find("},{", good.size() / 2), 3, "},,{"),  // a stray separator
      std::string(good).replace(good.find("name 3000"), 4, "na\xff\xfe"),       // not UTF-8
      std::string(good).replace(good.find("name 2000"), 1, "\x01"),             // a control character in a text
      std::string(good).replace(good.find(":", good.find("name 1500")), 1, " "),
  };
  for (size_t stretch : {0, 1}) {
    StaticDataReader::setStretch(stretch);
    for (const std::string& text : faults) {
      StaticData d;
      EXPECT_FALSE(StaticDataReader::read(StaticTable::Cards, text, d).ok());
      // The records before the fault were well formed, but none of them may be left in the result:
      // a refused text gives nothing, not a part.
      EXPECT_EQ(d.recordCount(), 0u);
    }
  }
  StaticDataReader::setStretch(0);
  StaticData d;
  // The text without a fault reads in full, which shows that the refusals above come from the
  // edits and not from the size of the list.
  EXPECT_EQ(StaticDataReader::read(StaticTable::Cards, good, d).valueOr(0), 4000u);
}

TEST_F(VoFactoryTest, TextsBeyondTheRequestLayersLimitsAreRefused) {
  auto nested = [](size_t depth) {
    std::string inner(depth, '[');
    inner += std::string(depth, ']');
    return R"({"data":{"Cards":[{"CardId":0},{"CardId":1,"Any":)" + inner + "}]}}";
  };
  // The envelope, the list and the record take four levels, whether the
  // record is read with its list or apart from it.
  StaticData d;
  for (size_t stretch : {0, 1}) {
    StaticDataReader::setStretch(stretch);
    // Four levels are open where the inner brackets begin: the outer object, data, the Cards list
    // and the record. With kMaxDepth - 4 brackets the innermost one sits exactly at the limit, and
    // one more goes over it.
    EXPECT_TRUE(StaticDataReader::read(StaticTable::Cards, nested(StaticDataReader::kMaxDepth - 4), d).ok());
    EXPECT_FALSE(StaticDataReader::read(StaticTable::Cards, nested(StaticDataReader::kMaxDepth - 3), d).ok());
    // Far beyond the limit the answer has to be a plain refusal as well. A reader that called
    // itself once per bracket without counting could run out of stack here.
    EXPECT_FALSE(StaticDataReader::read(StaticTable::Cards, nested(100000), d).ok());
  }
  StaticDataReader::setStretch(0);

  auto wide = [](size_t members) {
    std::string record = R"({"CardId":1)";
    // CardId is the first member, so the count starts at 1: wide(3) writes CardId, k1 and k2. That
    // makes the two checks below hit the limit exactly and pass it by one.
    for (size_t i = 1; i < members; ++i) record += ",\"k" + std::to_string(i) + "\":0";
    return R"({"data":{"Cards":[)" + record + "}]}}";
  };
  EXPECT_TRUE(StaticDataReader::read(StaticTable::Cards, wide(StaticDataReader::kMaxMembers), d).ok());
  EXPECT_FALSE(StaticDataReader::read(StaticTable::Cards, wide(StaticDataReader::kMaxMembers + 1), d).ok());
}

namespace {

// Texts with runs of backslashes (escaping a quote, a bracket or each
// other) and control characters, at every place around the walk's 64-byte
// blocks and the writer's 16-byte ones.
std::vector<std::string> awkwardTexts() {
  std::vector<std::string> texts;
  const char* tails[] = {"\"", "]", "}", "\\", "x", "\n", "\t\x01", "\"}],{["};
  // 24 leads, 6 runs and 8 tails make 1152 texts. Leads up to 69 carry the run across a 64-byte
  // border.
  for (size_t lead = 0; lead < 70; lead += 3) {
    for (size_t run = 0; run <= 5; ++run) {
      // dump() doubles each backslash and escapes the quote, so one backslash and a quote are
      // written as three backslashes and a quote. Whether a quote ends the text depends on the run
      // before it being odd or even. The closing z keeps the tail from being the last character.
      for (const char* tail : tails) texts.push_back(std::string(lead, 'a') + std::string(run, '\\') + tail + "z");
    }
  }
  return texts;
}

}  // namespace

TEST_F(VoFactoryTest, EscapesAnywhereInTextsReadAsTheParsedAnswerReadsThem) {
  Json cards = Json::array();
  Json stages = Json::array();
  int id = 0;
  for (const std::string& t : awkwardTexts()) {
    // Doubling the text in Skill puts the same run at a second distance from the start of its
    // value.
    cards.push_back({{"CardId", ++id}, {"CardName", t}, {"Skill", t + t}});
    // The additional pair of braces around the line makes Dialogue a list with one object in it,
    // the shape in which a stage's story comes.
    stages.push_back({{"MapStageDetailId", id}, {"Dialogue", {{{"NPC", t}, {"Icon", t}}}}});
  }
  const std::pair<StaticTable, std::string> texts[] = {
      {StaticTable::Cards, Json{{"data", {{"Cards", cards}}}}.dump()},
      {StaticTable::Maps, Json{{"data", {{{"MapStageId", 1}, {"MapStageDetails", stages}}}}}.dump()},
  };
  for (const auto& [table, text] : texts) {
    StaticData fromAnswer;
    ASSERT_TRUE(card::factory::readAnswer(table, Json::parse(text), fromAnswer).ok());
    // The parsed answer is the measure, and the text has to match it with each stretch: cut after
    // every record, at some records together, and with the usual setting of 0.
    for (size_t stretch : {size_t{1}, size_t{200}, size_t{0}}) {
      StaticDataReader::setStretch(stretch);
      StaticData fromText;
      auto read = StaticDataReader::read(table, text, fromText);
      StaticDataReader::setStretch(0);
      ASSERT_TRUE(read.ok()) << read.error();
      EXPECT_EQ(dumpAll(fromText), dumpAll(fromAnswer));
    }
  }
  // The story lines' own text reads back as the lines that were given.
  for (const std::string& t : awkwardTexts()) {
    Json lines = {{{"NPC", t}, {"Icon", t + t}}};
    card::stage::StoryLines story{platform::ValueView(lines)};
    EXPECT_EQ(Json::parse(story.json()), lines) << story.json();
  }
}
