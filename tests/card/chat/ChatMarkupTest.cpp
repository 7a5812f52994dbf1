#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card/chat/ChatMarkup.h"

namespace mk = card::chat::markup;

namespace {

const std::string kCard = R"([<a href="event:card_12"><u>Fire Imp</u></a>])";
const std::string kRune = R"([<a href="event:rune_3"><u>Stone</u></a>])";
const std::string kMaze = R"(<a href="event:teammaze_{@tower@:2}"><u><font color="#FFFF00">Join us</font></u></a>)";

// What a player's line becomes: only the three link forms and the three
// entities survive; everything else is shown as the text it is.
TEST(ChatMarkup, ThePlayerFilterKeepsOnlyTheLinkFormsAndEntities) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases{
      {"plain", "hello", "hello"},
      {"tags shown as text", R"(<img src="http://x/y.png"><a href="http://evil">go</a>)",
       R"(&lt;img src="http://x/y.png"&gt;&lt;a href="http://evil"&gt;go&lt;/a&gt;)"},
      {"entities kept, bare ampersand escaped", "a &lt; b &amp; c & d &quot;", "a &lt; b &amp; c &amp; d &amp;quot;"},
      {"card, rune and team-maze links kept", "see " + kCard + " " + kRune + " " + kMaze,
       "see " + kCard + " " + kRune + " " + kMaze},
      {"a link's name is escaped like the rest", R"([<a href="event:card_12"><u>A&B</u></a>])",
       R"([<a href="event:card_12"><u>A&amp;B</u></a>])"},
      {"a card id that is not digits is text", R"([<a href="event:card_1x"><u>A</u></a>])",
       R"([&lt;a href="event:card_1x"&gt;&lt;u&gt;A&lt;/u&gt;&lt;/a&gt;])"},
      {"markup inside a link's name is not a link", R"([<a href="event:card_1"><u><b>A</b></u></a>])",
       R"([&lt;a href="event:card_1"&gt;&lt;u&gt;&lt;b&gt;A&lt;/b&gt;&lt;/u&gt;&lt;/a&gt;])"},
      {"a user link from a player is text", R"(<a href="event:user_1##x"><u>x</u></a>)",
       R"(&lt;a href="event:user_1##x"&gt;&lt;u&gt;x&lt;/u&gt;&lt;/a&gt;)"},
      {"an unfinished link is text", R"([<a href="event:card_1"><u>A)", R"([&lt;a href="event:card_1"&gt;&lt;u&gt;A)"},
  };
  for (const Case& c : cases) EXPECT_EQ(mk::filterPlayerText(c.in), c.out) << c.what;
  // Many openings never make the filter slow or deep.
  const std::string flood(200000, '[');
  EXPECT_EQ(mk::filterPlayerText(flood), flood);
  // A name that grows when it is escaped is judged by its written length,
  // so a filtered line passes the filter unchanged.
  for (size_t n : {40u, 50u, 51u, 60u, 199u}) {
    const std::string line = "[<a href=\"event:card_1\"><u>" + std::string(n, '>') + "</u></a>]";
    const std::string once = mk::filterPlayerText(line);
    EXPECT_EQ(mk::filterPlayerText(once), once) << n;
    EXPECT_EQ(once.rfind("[<a href=", 0) == 0, n * 4 <= 200) << n;
  }
}

TEST(ChatMarkup, SendingEscapesAndLinksBracketedCardAndRuneNames) {
  auto cards = [](const std::string& n) -> std::optional<mk::NamedItem> {
    if (n == "fire imp") return mk::NamedItem{12, "Fire Imp"};
    if (n == "stone") return mk::NamedItem{40, "Stone"};
    return std::nullopt;
  };
  auto runes = [](const std::string& n) -> std::optional<mk::NamedItem> {
    if (n == "stone" || n == "ember") return mk::NamedItem{3, n == "ember" ? "Ember" : "Stone"};
    return std::nullopt;
  };
  EXPECT_EQ(mk::prepareSend("  try [fire imp] and [ember]! ", cards, runes),
            R"(try [<a href="event:card_12"><u>Fire Imp</u></a>] and [<a href="event:rune_3"><u>Ember</u></a>]!)");
  EXPECT_EQ(mk::prepareSend("[stone]", cards, runes), R"([<a href="event:card_40"><u>Stone</u></a>])")
      << "cards before runes";
  EXPECT_EQ(mk::prepareSend("[nothing] [] 1 < 2", cards, runes), "[nothing] [] 1 &lt; 2");
  EXPECT_EQ(mk::prepareSend("[[fire imp]", cards, runes), R"([[<a href="event:card_12"><u>Fire Imp</u></a>])");
  EXPECT_EQ(mk::prepareSend(" \t ", cards, runes), "");
}

TEST(ChatMarkup, LinksAreReadByTheirForms) {
  using Kind = mk::Link::Kind;
  mk::Link u = mk::parseLink("user_42##Bo_the_Bold##2");
  EXPECT_EQ(u.kind, Kind::User);
  EXPECT_EQ(u.uid, "42");
  EXPECT_EQ(u.nickname, "Bo_the_Bold##2") << "everything after the first ##";
  EXPECT_EQ(mk::parseLink("user_S1|42##Bo").uid, "S1|42");
  EXPECT_EQ(mk::parseLink("user_4x##Bo").kind, Kind::None);

  mk::Link c = mk::parseLink("card_12_10_301_302_1_2");
  EXPECT_EQ(c.kind, Kind::Card);
  EXPECT_EQ(c.id, 12);
  EXPECT_EQ(c.level, 10);
  EXPECT_EQ(c.skillNew, "301_302") << "a joined new skill does not shift the counts";
  EXPECT_EQ(c.evolution, 1);
  EXPECT_EQ(c.washTime, 2);
  mk::Link shortCard = mk::parseLink("card_12");
  EXPECT_EQ(shortCard.id, 12);
  EXPECT_EQ(shortCard.level, 0);
  EXPECT_EQ(shortCard.skillNew, "");

  mk::Link r = mk::parseLink("rune_3_4");
  EXPECT_EQ(r.kind, Kind::Rune);
  EXPECT_EQ(r.id, 3);
  EXPECT_EQ(r.level, 4);
  EXPECT_EQ(mk::parseLink("teammaze_{@a@:1}").payload, "{@a@:1}");
  for (const char* bad : {"card", "card_x", "card_", "web_1", ""}) EXPECT_EQ(mk::parseLink(bad).kind, Kind::None) << bad;
}

TEST(ChatMarkup, UserLinksCarryOnlyCheckedIdsAndEscapedNames) {
  EXPECT_EQ(mk::userLink("42", "<Bo>"), R"(<a href="event:user_42##&lt;Bo&gt;"><u>&lt;Bo&gt;</u></a>)");
  EXPECT_EQ(mk::userLink("42\" onclick=\"x", "Bo"), "Bo");
  EXPECT_EQ(mk::userLink("S1|42", "Bo"), R"(<a href="event:user_S1|42##Bo"><u>Bo</u></a>)");
  EXPECT_EQ(mk::userLink("S\"1|42", "Bo"), "Bo");
  EXPECT_EQ(mk::parseLink("user_42##&lt;Bo&gt;").nickname, "<Bo>");
}

}  // namespace
