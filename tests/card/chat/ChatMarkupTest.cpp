#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card/chat/ChatMarkup.h"
#include "platform/core/TextFold.h"

namespace mk = card::chat::markup;

namespace {

const std::string kCard = R"([<a href="event:card_12"><u>Fire Imp</u></a>])";
const std::string kRune = R"([<a href="event:rune_3"><u>Stone</u></a>])";
const std::string kMaze = R"(<a href="event:teammaze_{@tower@:2}"><u><font color="#FFFF00">Join us</font></u></a>)";
// The invitation as a player's line keeps it: a link, but not in the
// server's yellow.
const std::string kMazeKept = R"(<a href="event:teammaze_{@tower@:2}"><u>Join us</u></a>)";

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
       "see " + kCard + " " + kRune + " " + kMazeKept},
      {"a kept invitation stays as it is", kMazeKept, kMazeKept},
      {"a link's name is escaped like the rest", R"([<a href="event:card_12"><u>A&B</u></a>])",
       R"([<a href="event:card_12"><u>A&amp;B</u></a>])"},
      {"a card id that is not digits is text", R"([<a href="event:card_1x"><u>A</u></a>])",
       R"([&lt;a href="event:card_1x"&gt;&lt;u&gt;A&lt;/u&gt;&lt;/a&gt;])"},
      {"markup inside a card's name is escaped, the link kept", R"([<a href="event:card_12"><u>F<i>re</u></a>])",
       R"([<a href="event:card_12"><u>F&lt;i&gt;re</u></a>])"},
      {"a whole tag inside a rune's name", R"([<a href="event:rune_1"><u><b>A</b></u></a>])",
       R"([<a href="event:rune_1"><u>&lt;b&gt;A&lt;/b&gt;</u></a>])"},
      {"markup inside an invitation's text",
       R"(<a href="event:teammaze_x"><u><font color="#FFFF00">Join <img src="y"></font></u></a>)",
       R"(<a href="event:teammaze_x"><u>Join &lt;img src="y"&gt;</u></a>)"},
      {"a link inside a link's name is text in it",
       R"([<a href="event:card_1"><u><a href="event:card_2"><u>B</u></a>])",
       R"([<a href="event:card_1"><u>&lt;a href="event:card_2"&gt;&lt;u&gt;B</u></a>])"},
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
  for (char c : {'>', '<'})
    for (size_t n : {40u, 50u, 51u, 60u, 199u}) {
      const std::string line = "[<a href=\"event:card_1\"><u>" + std::string(n, c) + "</u></a>]";
      const std::string once = mk::filterPlayerText(line);
      EXPECT_EQ(mk::filterPlayerText(once), once) << c << n;
      EXPECT_EQ(once.rfind("[<a href=", 0) == 0, n * 4 <= 200) << c << n;
    }
}

// A player's line cannot pass for the server's notice: it stays on one
// line, has no control characters, and shows neither the system's yellow
// nor its "[System]", however the text is cut up by links or case.
TEST(ChatMarkup, APlayersLineNeverPassesForASystemNotice) {
  const std::string prefix = "[System]";
  const std::string forged = "gg\n" + std::string(R"(<a href="event:teammaze_x"><u><font color="#FFFF00">)") +
                             "[System] Maintenance: claim your gems at evil.example" + "</font></u></a>";
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases{
      {"the forged notice", forged, "gg System Maintenance: claim your gems at evil.example"},
      {"line breaks become blanks", "a\nb\r\nc\rd\u2028e\u2029f\u0085g", "a b c d e f g"},
      {"a separator whose bytes a control character held apart",
       "a\xE2\x80\x01\xA8"
       "b",
       "a b"},
      {"control characters go", std::string("a\x01") + "\x1b[31mb\x7f" + std::string(1, '\0') + "c\u009b", "a[31mbc"},
      {"the prefix in any case", "[SYSTEM] hi [system]", "SYSTEM hi system"},
      {"the prefix cut by a link", R"([<a href="event:teammaze_x"><u><font color="#FFFF00">System</font></u></a>] hi)",
       "System hi"},
      {"the prefix in a card's name", R"([<a href="event:card_1"><u>System</u></a>])", "System"},
      {"brackets inside brackets", "[[System]]", "System"},
      {"an invitation without the prefix stays a link", "join " + kMaze, "join " + kMazeKept},
      {"plain text is left alone", "System [Sys] tem", "System [Sys] tem"},
      // Lookalikes are read as what they look like, and shown as they are.
      {"a zero-width space", "[Sys\u200Btem] hi", "System hi"},
      {"a soft hyphen, a word joiner and a byte-order mark", "[\u2060Sys\u00ADte\uFEFFm] hi", "System hi"},
      {"the combining grapheme joiner", "[Sys\u034Ftem] hi", "System hi"},
      {"a variation selector", "[S\uFE0Fystem] hi", "System hi"},
      {"a right-to-left override drawing the reversed word the right way", "\u202E[metsyS]\u202C hi", "[metsyS] hi"},
      {"an interlinear annotation anchor", "[Sys\uFFF9tem] hi", "System hi"},
      {"an interlinear annotation separator", "[Sys\uFFFAtem] hi", "System hi"},
      {"an interlinear annotation terminator", "[Sys\uFFFBtem] hi", "System hi"},
      {"the object replacement character", "[Sys\uFFFCtem] hi", "System hi"},
      {"an annotation round the whole prefix", "\uFFF9[System]\uFFFAx\uFFFB hi", "Systemx hi"},
      {"fullwidth brackets", "\uFF3BSystem\uFF3D hi", "System hi"},
      {"fullwidth letters", "\uFF3B\uFF33\uFF59\uFF53\uFF54\uFF45\uFF4D\uFF3D hi",
       "\uFF33\uFF59\uFF53\uFF54\uFF45\uFF4D hi"},
      {"a Cyrillic S", "[\u0405ystem] hi", "\u0405ystem hi"},
      {"Cyrillic small letters", "[S\u0443\u0455t\u0435m] hi", "S\u0443\u0455t\u0435m hi"},
      {"Greek capitals", "[S\u03A5S\u03A4\u0395\u039C] hi", "S\u03A5S\u03A4\u0395\u039C hi"},
      {"a Lisu S", "[\uA4E2ystem] hi", "\uA4E2ystem hi"},
      {"an Armenian S", "[\u054Fystem] hi", "\u054Fystem hi"},
      {"r and n for m", "[Systern] hi", "Systern hi"},
      {"a lookalike cut by a link", std::string(R"([<a href="event:card_1"><u>)") + "\u0405ystem</u></a>]",
       "\u0405ystem"},
      {"lookalikes inside lookalikes", "\uFF3B[\u0405yst\u0435m]\uFF3D [x]", "\u0405yst\u0435m [x]"},
      {"another script without the prefix is left alone", "\u041F\u0440\u0438\u0432\u0435\u0442 [\uFF57]",
       "\u041F\u0440\u0438\u0432\u0435\u0442 [\uFF57]"},
  };
  const std::string systemKey = platform::TextFold::skeleton(prefix);
  for (const Case& c : cases) {
    const std::string line = mk::filterPlayerLine(c.in, prefix);
    EXPECT_EQ(line, c.out) << c.what;
    EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
    EXPECT_EQ(line.find("FFFF00\">"), std::string::npos) << c.what;
    EXPECT_EQ(platform::TextFold::skeleton(mk::shownText(line)).find(systemKey), std::string::npos) << c.what;
  }
  // A player's name cannot break the line, nor turn the words after it
  // around, nor pass for the prefix.
  EXPECT_EQ(mk::userLink("7", "Bo\nb", prefix), R"(<a href="event:user_7##Bo b"><u>Bo b</u></a>)");
  EXPECT_EQ(mk::userLink("7", "Bo\u202E", prefix), R"(<a href="event:user_7##Bo"><u>Bo</u></a>)");
}

// A name another player chose is held to the rules of a player's line and
// kept to one row: what is not drawn goes, line breaks and runs of blanks
// are one blank, it is cut to a name's length and loses the prefix's
// brackets however it is spelt.
TEST(ChatMarkup, ANameKeepsToOneRowAndNeverHoldsThePrefix) {
  const std::string prefix = "[System]";
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases{
      {"a plain name", "Bo_the_Bold", "Bo_the_Bold"},
      {"blanks before a forged notice", std::string(300, ' ') + "[System]Maintenance: gems", "SystemMaintenance:"},
      {"line breaks and blanks between words", "Mal\n\n lory\t\u3000\u00A0x ", "Mal lory x"},
      {"wide and narrow blanks alone", "\u3000\u2003\u2009 ", ""},
      {"the prefix in another case", "[SYSTEM] Bo", "SYSTEM Bo"},
      {"lookalike brackets", "\uFF3BSystem\uFF3D Bo", "System Bo"},
      {"format characters in the prefix", "[Sys\uFFF9te\uFFFBm\uFFFC] Bo", "System Bo"},
      {"cut to a name's length", std::string(65535, 'n'), std::string(mk::kMaxNameChars, 'n')},
      {"cut where a character ends",
       [] {
         std::string s;
         for (int i = 0; i < 30; ++i) s += "\u7CFB";
         return s;
       }(),
       [] {
         std::string s;
         for (size_t i = 0; i < mk::kMaxNameChars; ++i) s += "\u7CFB";
         return s;
       }()},
      {"no blank left at the cut", std::string(19, 'a') + " b", std::string(19, 'a')},
      {"escaped", "<b>&", "&lt;b&gt;&amp;"},
  };
  for (const Case& c : cases) EXPECT_EQ(mk::playerName(c.in, prefix), c.out) << c.what;
  EXPECT_EQ(mk::userLink("7", std::string(200, ' ') + "[System]", prefix),
            R"(<a href="event:user_7##System"><u>System</u></a>)");
}

// Another player's line is cut to a chat line's length before anything
// reads it, so a line of the wire's 65,535 bytes costs what a short one
// does; the nested prefix loses its brackets in one pass.
TEST(ChatMarkup, APlayersLineIsCutToAChatLinesLength) {
  const size_t bound = mk::kMaxPlayerLineChars;
  const std::string nested = std::string(32000, '[') + "System" + std::string(32000, ']');
  struct Case {
    const char* what;
    std::string in;
    std::string shown;  // the filtered line as it shows
  };
  const std::vector<Case> cases{
      {"a plain line of the wire's length", std::string(65535, 'a'), std::string(bound, 'a')},
      {"the nested prefix of the wire's length", nested, std::string(bound, '[')},
      {"a nested prefix within the bound", std::string(200, '[') + "System" + std::string(200, ']'), "System"},
      {"a short line is left alone", "hi [there]", "hi [there]"},
  };
  for (const Case& c : cases) EXPECT_EQ(mk::shownText(mk::filterPlayerLine(c.in, "[System]")), c.shown) << c.what;
  // Cut where a character starts: three-byte characters stay whole.
  std::string wide;
  for (int i = 0; i < 21845; ++i) wide += "\u7CFB";
  EXPECT_EQ(mk::bounded(wide).size(), 3 * bound);
  EXPECT_EQ(mk::filterPlayerLine(wide, "[System]").size(), 3 * bound);
  EXPECT_EQ(mk::bounded("\u7CFB\xFF"), "\u7CFB\xFF") << "a stray byte counts as one character";
  EXPECT_EQ(mk::bounded(std::string(1000, '\x83')).size(), bound) << "stray continuation bytes too";
  EXPECT_EQ(mk::shownText(mk::filterPlayerLine(std::string(1000, '\x83'), "[System]")).size(), 3 * bound)
      << "each is drawn as U+FFFD";
  // Names to a name's length.
  const std::string name = mk::shownText(mk::userLink("7", std::string(65535, 'n'), "[System]"));
  EXPECT_EQ(name, std::string(mk::kMaxNameChars, 'n'));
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
  // Brackets nested as deep as a chat string allows are read in one pass.
  EXPECT_EQ(mk::prepareSend(std::string(30000, '[') + "fire imp" + std::string(30000, ']'), cards, runes),
            std::string(29999, '[') + R"([<a href="event:card_12"><u>Fire Imp</u></a>])" + std::string(29999, ']'));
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
  const std::string p = "[System]";
  EXPECT_EQ(mk::userLink("42", "<Bo>", p), R"(<a href="event:user_42##&lt;Bo&gt;"><u>&lt;Bo&gt;</u></a>)");
  EXPECT_EQ(mk::userLink("42\" onclick=\"x", "Bo", p), "Bo");
  EXPECT_EQ(mk::userLink("S1|42", "Bo", p), R"(<a href="event:user_S1|42##Bo"><u>Bo</u></a>)");
  EXPECT_EQ(mk::userLink("S\"1|42", "Bo", p), "Bo");
  EXPECT_EQ(mk::parseLink("user_42##&lt;Bo&gt;").nickname, "<Bo>");
}

}  // namespace
