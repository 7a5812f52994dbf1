#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace card::chat {

// The markup of chat lines and the link forms inside them. Player text is
// built partly by the sending client, so everything from outside passes
// through here before it reaches a text field: ids are checked against
// their form and names are escaped.
namespace markup {

// &, < and > as entities; " too, so a value is safe inside an attribute.
std::string escape(const std::string& text);
// Undoes escape (the four entities only).
std::string unescape(const std::string& text);
bool isDigits(const std::string& text);
// A player's id: digits, or (cross-server) a server name, "|" and digits.
bool isUserId(const std::string& id);
// "#rrggbb", lower case.
std::string colour(uint32_t rgb);
std::string font(uint32_t rgb, const std::string& inner);

// The most characters a name another player chose shows: few enough that
// the name and the label before it fit on one row of any window that
// shows it, so that no part of a name starts a row of its own.
constexpr size_t kMaxNameChars = 20;

// A name another player chose (a sender's, a legion's) as it goes into a
// line: without what is not drawn (a direction override would turn the
// words after it around), each line break and run of blanks one blank and
// none at either end, cut to kMaxNameChars, without the system's prefix as
// it looks (each such prefix loses its brackets, as in filterPlayerLine),
// escaped.
std::string playerName(const std::string& name, const std::string& systemPrefix);

// <a href="event:user_U##N"><u>N</u></a> with N the playerName; a uid not
// of a player id's form gives that name without a link.
std::string userLink(const std::string& uid, const std::string& name, const std::string& systemPrefix);
// "[" link "]" with the card's or rune's (escaped) name; no brackets when
// bracket is false.
std::string cardLink(int64_t cardId, const std::string& name, bool bracket = true);
std::string runeLink(int64_t runeId, const std::string& name, bool bracket = true);

// Reduces a player's text: every &, < and > is escaped except in the
// entities &amp; &lt; &gt; and in card, rune and team-maze invitation
// links of the exact form, whose inner text is escaped like the rest. An
// invitation keeps its target, underline and text but not its yellow:
// yellow is the colour of the server's own lines (its notices, and boss
// announcements and awards without any prefix), and an invitation's text
// is the player's own, up to 200 characters, which a wrapped line may bring
// to the start of a row, where in yellow it would pass for one of them.
std::string filterPlayerText(const std::string& text);

// The text on one line: each line break (CR, LF, NEL, the Unicode line and
// paragraph separators) becomes a blank and every other control character
// is dropped, so that a player's text cannot start a line of its own.
std::string singleLine(const std::string& text);

// The most characters one line of another player's (a chat line, a battle
// line or comment, a name) may hold when it reaches this client, as chat
// services cap a message. A string on the wire may carry 65,535 bytes,
// which no line needs and which would hold up every window that filters
// and lays it out. Every such text is cut to it where it enters.
constexpr size_t kMaxPlayerLineChars = 500;
// The text's first maxChars characters: cut where a character starts, so
// that no UTF-8 sequence is broken.
std::string bounded(std::string_view text, size_t maxChars = kMaxPlayerLineChars);

// The most characters any line of chat shows, the server's own as well as
// a player's (whose words are held to kMaxPlayerLineChars within it): a
// notice or a boss award with all its rows fits with room to spare, and
// laying out a line of it takes a small part of a frame. The server's
// lines are shown as they come, so without it a line of the wire's whole
// length would hold up the window for seconds each time it is laid out.
constexpr size_t kMaxLineChars = 2000;
// A line of markup cut to what shows its first kMaxLineChars characters
// (platform::HtmlText::firstChars); a line within the bound is returned as
// it is.
std::string boundedLine(const std::string& markup);

// A player's text as it enters a line: cut to kMaxPlayerLineChars, on one
// line, without the characters that are not drawn (platform::TextFold::
// visible: zero-width, joiners, direction overrides, every format
// character and the object replacement character), filtered, and without
// the system's prefix (systemPrefix, "[System]"), which only the server's
// own lines carry. A text whose shown words hold the prefix as it looks (in
// any case, with lookalike letters, compatibility forms, however its links
// cut it up: platform::TextFold::skeleton) is shown as its words alone,
// without links, and each such prefix without its brackets.
std::string filterPlayerLine(const std::string& text, const std::string& systemPrefix);

// What a line of markup shows: the tags left out and the entities read.
std::string shownText(const std::string& markup);

// A card or rune by its name, for the typed "[name]" parts.
struct NamedItem {
  int64_t id = 0;
  std::string name;
};
using NameLookup = std::function<std::optional<NamedItem>(const std::string& lowerName)>;
std::string lower(const std::string& text);
std::string trim(const std::string& text);
// The typed text as sent: escaped, each "[name]" of a card (else a rune)
// turned into its link with the proper name; "" when it trims to nothing.
std::string prepareSend(const std::string& typed, const NameLookup& cards, const NameLookup& runes);

// A tapped link, from the text after "event:".
struct Link {
  enum class Kind { None, User, Card, Rune, TeamMaze };
  Kind kind = Kind::None;
  std::string uid;
  std::string nickname;
  int64_t id = 0;
  int32_t level = 0;
  std::string skillNew;
  int32_t evolution = 0;
  int32_t washTime = 0;
  std::string payload;
};
Link parseLink(const std::string& event);

}  // namespace markup
}  // namespace card::chat
