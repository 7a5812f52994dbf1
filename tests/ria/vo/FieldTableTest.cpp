#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ria/vo/FieldTable.h"

using platform::Json;
using ria::FieldKind;
using ria::FieldTable;

namespace {

// A record with one field of every kind the tables convert.
struct Part {
  int32_t Id = 0;
  std::string Name;
  static const FieldTable<Part>& fields() {
    static const FieldTable<Part> table{RIA_FIELD(Part, Id), RIA_FIELD(Part, Name)};
    return table;
  }
};

struct Sample {
  int32_t Count = 0;
  int64_t Big = 0;
  double Rate = 0;
  bool On = false;
  std::string Label;
  std::vector<int32_t> Steps;
  std::vector<std::string> Tags;
  Json Raw;
  std::vector<std::shared_ptr<Part>> Parts;
  std::string Upper;  // filled by a conversion of its own

  virtual ~Sample() = default;
  static const FieldTable<Sample>& fields() {
    static const FieldTable<Sample> table{
        RIA_FIELD(Sample, Count),
        RIA_FIELD(Sample, Big),
        RIA_FIELD(Sample, Rate),
        RIA_FIELD(Sample, On),
        RIA_FIELD(Sample, Label),
        RIA_FIELD(Sample, Steps),
        RIA_FIELD(Sample, Tags),
        RIA_FIELD(Sample, Raw),
        RIA_FIELD(Sample, Parts),
        {"upper",
         [](Sample& s, const Json& v) {
           s.Upper = v.is_string() ? v.get<std::string>() : "";
           for (char& c : s.Upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         }},
    };
    return table;
  }
};

// A record built on another: its table starts from the base's.
struct Extended : Sample {
  int32_t Extra = 0;
  static const FieldTable<Extended>& fields() {
    static const FieldTable<Extended> table{
        Sample::fields(),
        {RIA_FIELD(Extended, Extra),
         // Redeclared: the derived record reads Count as a text length.
         {"Count", [](Extended& e, const Json& v) { e.Count = static_cast<int32_t>(v.dump().size()); }}}};
    return table;
  }
};

// A record that holds records of its own kind, with a key longer than the
// table recalls by place.
struct Node {
  int32_t Id = 0;
  std::string Name;
  int32_t AKeyLongerThanTheTableKeepsInMindFromOneObjectToTheNext = 0;
  std::vector<std::shared_ptr<Node>> Inner;
  static const FieldTable<Node>& fields() {
    static const FieldTable<Node> table{RIA_FIELD(Node, Id), RIA_FIELD(Node, Name),
                                        RIA_FIELD(Node, AKeyLongerThanTheTableKeepsInMindFromOneObjectToTheNext),
                                        RIA_FIELD(Node, Inner)};
    return table;
  }
};

}  // namespace

TEST(FieldTable, KindsFollowTheMemberTypes) {
  const auto& t = Sample::fields();
  const std::pair<const char*, FieldKind> kinds[] = {{"Count", FieldKind::Int},        {"Big", FieldKind::Long},
                                                     {"Rate", FieldKind::Number},      {"On", FieldKind::Flag},
                                                     {"Label", FieldKind::Text},       {"Steps", FieldKind::IntList},
                                                     {"Tags", FieldKind::TextList},    {"Raw", FieldKind::Any},
                                                     {"Parts", FieldKind::RecordList}, {"upper", FieldKind::Custom}};
  ASSERT_EQ(t.size(), std::size(kinds));
  for (size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t.declared()[i].key(), kinds[i].first);
    EXPECT_EQ(t.declared()[i].kind(), kinds[i].second) << kinds[i].first;
  }
  EXPECT_TRUE(t.declares("Count"));
  EXPECT_FALSE(t.declares("count"));
  EXPECT_EQ(t.find("missing"), nullptr);
}

TEST(FieldTable, DeclaredKeysAreConvertedOthersIgnoredMissingOnesKept) {
  Sample s;
  s.Label = "kept";
  s.Steps = {9};
  const Json answer = Json::parse(R"({
    "Count": "12", "Big": 9007199254740993, "Rate": "2.5", "On": "false",
    "Tags": [1, "b", null, 2.5], "Raw": {"any": [1]},
    "Parts": [{"Id": "3", "Name": "x", "Other": 1}, 7, {"Id": 4}],
    "upper": "abc", "Unknown": 1, "count": 99
  })");
  EXPECT_EQ(Sample::fields().fill(s, answer), 8u);
  EXPECT_EQ(s.Count, 12);
  EXPECT_EQ(s.Big, 9007199254740993);
  EXPECT_EQ(s.Rate, 2.5);
  EXPECT_TRUE(s.On);  // a non-empty text is set
  EXPECT_EQ(s.Label, "kept");
  EXPECT_EQ(s.Steps, std::vector<int32_t>{9});
  EXPECT_EQ(s.Tags, (std::vector<std::string>{"1", "b", "", "2.5"}));
  EXPECT_EQ(s.Raw, (Json{{"any", {1}}}));
  ASSERT_EQ(s.Parts.size(), 3u);
  EXPECT_EQ(s.Parts[0]->Id, 3);
  EXPECT_EQ(s.Parts[0]->Name, "x");
  EXPECT_EQ(s.Parts[1]->Id, 0);  // not an object: an empty record in its place
  EXPECT_EQ(s.Parts[2]->Id, 4);
  EXPECT_EQ(s.Upper, "ABC");
}

TEST(FieldTable, ValuesOfTheWrongShapeNeverThrow) {
  Sample s;
  const Json answer = Json::parse(R"({
    "Count": "ten", "Big": 1e300, "Rate": [1], "On": 0, "Label": null,
    "Steps": "1,2", "Tags": {"a": 1}, "Parts": "none", "upper": 5
  })");
  s.Label = "old";
  s.Steps = {1};
  s.Parts = {std::make_shared<Part>()};
  Sample::fields().fill(s, answer);
  EXPECT_EQ(s.Count, 0);
  EXPECT_EQ(s.Big, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(s.Rate, 0);
  EXPECT_FALSE(s.On);
  EXPECT_EQ(s.Label, "");  // null is no text, not "null"
  EXPECT_TRUE(s.Steps.empty());
  EXPECT_TRUE(s.Tags.empty());
  EXPECT_TRUE(s.Parts.empty());
  EXPECT_EQ(s.Upper, "");
  for (const Json& notAnObject : {Json(), Json(3), Json::array({1}), Json("Count")}) {
    EXPECT_EQ(Sample::fields().fill(s, notAnObject), 0u);
  }
}

TEST(FieldTable, DerivedRecordsExtendAndRedeclareTheBaseTable) {
  const auto& t = Extended::fields();
  EXPECT_EQ(t.size(), Sample::fields().size() + 1);
  EXPECT_EQ(t.declared().front().key(), "Count");  // redeclared in its first place
  EXPECT_EQ(t.declared().back().key(), "Extra");
  Extended e;
  t.fill(e, Json{{"Count", "abcd"}, {"Extra", 5}, {"Label", "L"}, {"Parts", {{{"Id", 1}}}}});
  EXPECT_EQ(e.Count, 6);  // the text with its quotes
  EXPECT_EQ(e.Extra, 5);
  EXPECT_EQ(e.Label, "L");
  ASSERT_EQ(e.Parts.size(), 1u);
  EXPECT_EQ(e.Parts[0]->Id, 1);
}

TEST(FieldTable, RecordsWriteBackAsObjectsInDeclarationOrder) {
  Sample s;
  Sample::fields().fill(s, Json{{"Count", 2}, {"Parts", {{{"Id", 1}, {"Name", "p"}}}}, {"Tags", {"t"}}});
  Json out;
  Sample::fields().toJson(s, out);
  EXPECT_EQ(out.dump(), R"({"Count":2,"Big":0,"Rate":0.0,"On":false,"Label":"","Steps":[],"Tags":["t"],"Raw":null,)"
                        R"("Parts":[{"Id":1,"Name":"p"}]})");
  // What was written fills an equal record.
  Sample again;
  Sample::fields().fill(again, out);
  Json twice;
  Sample::fields().toJson(again, twice);
  EXPECT_EQ(twice, out);
}

// One table fills object after object, each with the keys at other places
// than the one before: every key still fills its own field, whatever key
// stood at its place in the last object.
TEST(FieldTable, ObjectsInTurnFillByTheirOwnKeysWhateverTheOrder) {
  const std::string longKey = "AKeyLongerThanTheTableKeepsInMindFromOneObjectToTheNext";
  struct Case {
    const char* object;
    int32_t id;
    const char* name;
    int32_t longOne;
    size_t written;
  };
  const Case cases[] = {
      {R"({"Id": 1, "Name": "a"})", 1, "a", 0, 2},
      {R"({"Id": 2, "Name": "b"})", 2, "b", 0, 2},
      {R"({"Name": "c", "Id": 3})", 3, "c", 0, 2},
      // Keys of one length as those before them, undeclared or declared.
      {R"({"Ix": 4, "Id": 5})", 5, "", 0, 1},
      {R"({"Id": 6, "Ix": 7, "Name": "d"})", 6, "d", 0, 2},
      {R"({"id": 8, "NAME": "e"})", 0, "", 0, 0},
      // A key too long to recall, then the empty key and a short one at its place.
      {R"({"AKeyLongerThanTheTableKeepsInMindFromOneObjectToTheNext": 11})", 0, "", 11, 1},
      {R"({"AKeyLongerThanTheTableKeepsInMindFromOneObjectToTheNext": 12, "Id": 13})", 13, "", 12, 2},
      {R"({"": 14, "Id": 15})", 15, "", 0, 1},
      {R"({"AKeyLongerThanTheTableKeepsInMindFromOneObjectToTheNexT": 16, "Id": 17})", 17, "", 0, 1},
      {R"({})", 0, "", 0, 0},
      {R"({"Name": "g"})", 0, "g", 0, 1},
  };
  for (const Case& c : cases) {
    Node n;
    EXPECT_EQ(Node::fields().fill(n, Json::parse(c.object)), c.written) << c.object;
    EXPECT_EQ(n.Id, c.id) << c.object;
    EXPECT_EQ(n.Name, c.name) << c.object;
    EXPECT_EQ(n.AKeyLongerThanTheTableKeepsInMindFromOneObjectToTheNext, c.longOne) << c.object;
  }
  // An object with more keys than the table recalls places for.
  Json wide = Json::object();
  for (int i = 0; i < 100; ++i) wide["k" + std::to_string(i)] = i;
  wide["Id"] = 18;
  wide["Name"] = "h";
  for (int round = 0; round < 2; ++round) {
    Node n;
    EXPECT_EQ(Node::fields().fill(n, wide), 2u);
    EXPECT_EQ(n.Id, 18);
    EXPECT_EQ(n.Name, "h");
  }
}

// A record's own kind within it is filled while the outer object is: the
// inner objects' keys, in another order, fill their own fields, and the
// outer keys after them theirs.
TEST(FieldTable, ARecordWithinARecordOfItsKindFillsBothByTheirKeys) {
  const Json tree = Json::parse(R"({
    "Id": 1,
    "Inner": [{"Name": "x", "Id": 2, "Inner": [{"Inner": [], "Id": 3}]}, {"Id": 4}],
    "Name": "root"
  })");
  for (int round = 0; round < 2; ++round) {
    Node root;
    EXPECT_EQ(Node::fields().fill(root, tree), 3u);
    EXPECT_EQ(root.Id, 1);
    EXPECT_EQ(root.Name, "root");
    ASSERT_EQ(root.Inner.size(), 2u);
    EXPECT_EQ(root.Inner[0]->Id, 2);
    EXPECT_EQ(root.Inner[0]->Name, "x");
    ASSERT_EQ(root.Inner[0]->Inner.size(), 1u);
    EXPECT_EQ(root.Inner[0]->Inner[0]->Id, 3);
    EXPECT_EQ(root.Inner[1]->Id, 4);
    EXPECT_EQ(root.Inner[1]->Name, "");
  }
}
