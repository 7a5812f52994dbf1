#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "card/DemoScripts.h"
#include "platform/display/BitmapData.h"
#include "support/ImageCompare.h"
#include "support/WorldRun.h"

namespace {

namespace fs = std::filesystem;

// Every demo script, played headless against the local world it is written
// for, as scripts/run-client.sh plays it (WORLD_SCENARIO names the same
// scenario folders there). Each of its screenshots is also a dump of the
// display tree, and no text seen on any of them is a language key shown as
// it stands or the placeholder an unknown key turns into ("TODO" + key); no
// text the run shows, on a screenshot or between them, is cut at the end of
// its field. Played again, it draws the same pictures, pixel for pixel.
// With CARD_SCREENSHOT_DIR set the first play's screenshots are written
// there: scripts/card-screenshots.sh makes docs/screenshots so.
struct DemoCase {
  std::string script;
  std::vector<std::string> scenarios;  // layered, later ones first
  std::vector<std::string> settings;   // besides the world's
};

// The script's name, for the test's listing and messages.
void PrintTo(const DemoCase& c, std::ostream* os) { *os << c.script; }

const std::vector<DemoCase>& demoCases() {
  static const std::vector<DemoCase> cases{
      {"demo.script", {"default"}, {}},
      {"demo-arenaguide.script", {"default", "arenaguide"}, {}},
      {"demo-boss.script", {"default", "boss"}, {}},
      {"demo-cardfight.script", {"default", "cardfight"}, {}},
      {"demo-corps.script", {"default", "corps"}, {}},
      {"demo-crafting.script", {"default", "veteran", "crafting"}, {}},
      {"demo-duel.script", {"default", "duel"}, {}},
      {"demo-dungeonguide.script", {"default", "dungeonguide"}, {}},
      {"demo-events.script", {"default", "events"}, {}},
      {"demo-faction.script", {"default", "faction"}, {}},
      {"demo-invite.script", {"default", "invite"}, {}},
      {"demo-legion.script", {"default", "legion"}, {}},
      {"demo-maze.script", {"default", "maze"}, {}},
      {"demo-newplayer.script", {"default", "newplayer", "tutorial"}, {}},
      {"demo-peakwar.script", {"default", "peakwar"}, {"peakwar_entrance=on"}},
      {"demo-runeguide.script", {"default", "runeguide"}, {}},
      {"demo-teammaze.script", {"default", "teammaze"}, {}},
      {"demo-teammazemap.script", {"default", "teammaze", "teammazemap"}, {}},
      {"demo-teamserver.script", {"default", "crossserver"}, {}},
      {"demo-temple.script", {"default", "veteran", "temple"}, {}},
  };
  return cases;
}

// The language table's keys whose text differs from the key: a visible text
// equal to one of them is a key nobody looked up.
std::set<std::string> languageKeys() {
  std::set<std::string> keys;
  const nlohmann::json table =
      nlohmann::json::parse(demoscripts::readFile(demoscripts::sourceDir() / "assets/lang/EN.json"), nullptr, false);
  if (!table.is_object()) return keys;
  for (const auto& [key, value] : table.items())
    if (!value.is_string() || value.get<std::string>() != key) keys.insert(key);
  return keys;
}

// The texts of the visible text fields under n (n and its ancestors
// visible) that are a key or a placeholder, as "name: "text"".
void untranslated(const nlohmann::json& n, const std::set<std::string>& keys, std::vector<std::string>& found) {
  if (!n.is_object() || !n.value("visible", false)) return;
  if (n.value("class", "") == "TextField") {
    const std::string shown = demoscripts::trimmed(n.value("text", ""));
    if (shown.find("TODO") != std::string::npos || keys.count(shown))
      found.push_back(n.value("name", "") + ": \"" + shown + "\"");
  }
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it) untranslated(c, keys, found);
}

// A text field the screens draw cut on purpose, with the reason: the check
// below leaves these out.
struct CutOnPurpose {
  const char* name;
  const char* why;
};
const std::vector<CutOnPurpose>& cutOnPurpose() {
  static const std::vector<CutOnPurpose> fields{};
  return fields;
}

// The visible single-line text fields under n (no word wrap) whose text is
// drawn wider than the field, as "name: "text" (drawn to W px in F px)". A
// field draws its text from its 2-pixel left gutter and clips what it draws
// at its box, so glyphs whose ink ends beyond the box's width lose their
// end; an auto-sized field without word wrap grows with its text and is
// never cut. Half a pixel is allowed for rounding.
void cutTexts(const nlohmann::json& n, std::vector<std::string>& found) {
  if (!n.is_object() || !n.value("visible", false)) return;
  if (n.value("class", "") == "TextField" && !n.value("wordWrap", true)) {
    const double ink = n.value("inkRight", 0.0), box = n.value("fieldWidth", 0.0);
    const std::string name = n.value("name", "");
    const bool allowed = std::any_of(cutOnPurpose().begin(), cutOnPurpose().end(),
                                     [&](const CutOnPurpose& c) { return name == c.name; });
    if (ink > box + 0.5 && !allowed) {
      std::ostringstream line;
      line << name << ": \"" << n.value("text", "") << "\" (drawn to " << std::lround(ink) << " px in "
           << std::lround(box) << " px)";
      found.push_back(line.str());
    }
  }
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it) cutTexts(c, found);
}

// The texts cut at the end of their field in one play, each once: those of
// each screen's display tree ("screen: name: ..."), then those the run's
// text log saw on no screen ("between screens: name: ..."). The screens are
// only where the script stops to look; a screen may come and go between
// two of them (in a headless run the update screen shows only while the
// clock is held for the static data), and the log sees it.
std::vector<std::string> cutTextsOfPlay(const std::vector<std::pair<std::string, nlohmann::json>>& screens,
                                        const std::vector<nlohmann::json>& shown) {
  std::vector<std::string> cut;
  std::set<std::string> seen;
  for (const auto& [screen, tree] : screens) {
    std::vector<std::string> here;
    cutTexts(tree, here);
    for (const std::string& c : here) {
      seen.insert(c);
      cut.push_back(screen + ": " + c);
    }
  }
  for (const nlohmann::json& field : shown) {
    std::vector<std::string> here;
    cutTexts(field, here);
    for (const std::string& c : here)
      if (seen.insert(c).second) cut.push_back("between screens: " + c);
  }
  return cut;
}

// The script with each screenshot line followed by a dump of the display
// tree under dir, named as the picture, and every text shown logged to
// dir/texts.jsonl; the pictures go to shotDir, or are left out when it is
// empty. screens gets the dump names in order.
std::string withDumps(const std::string& script, const std::string& dir, const std::string& shotDir,
                      std::vector<std::string>& screens, std::vector<std::string>& pictures, std::string& error) {
  std::ostringstream out;
  out << "textlog " << dir << "/texts.jsonl\n";
  std::istringstream in(script);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    std::string file = demoscripts::argumentOf(line, "screenshot");
    const bool shot = !file.empty();
    if (!shot) file = demoscripts::argumentOf(line, "dump");
    if (file.empty()) {
      out << line << "\n";
      continue;
    }
    if (file.rfind(demoscripts::kShotPrefix, 0) != 0) {
      error = "line " + std::to_string(lineNo) + " writes outside " + demoscripts::kShotPrefix + ": " + line;
      return "";
    }
    const std::string base = file.substr(demoscripts::kShotPrefix.size());
    const std::string stem = fs::path(base).stem().string();
    if (shot && !shotDir.empty()) {
      out << "screenshot " << shotDir << "/" << base << "\n";
      pictures.push_back(stem);
    }
    out << "dump " << dir << "/" << stem << ".json\n";
    screens.push_back(stem);
  }
  return out.str();
}

// One play of a demo script against its world: each screenshot is also a
// dump of the display tree under dir (its names in screens, in order), and
// is written under shotDir too unless that is empty. chatWriteDelayMs slows
// the world's chat thread (World::delayChatWrites).
struct DemoPlay {
  std::string error;
  std::vector<std::string> screens;
  std::vector<std::string> pictures;  // the screens that are screenshots too
  std::vector<nlohmann::json> shown;  // every text field its log saw
  testsupport::ProcessResult result;
};
DemoPlay playDemo(const DemoCase& demo, const std::string& dir, const std::string& shotDir, int chatWriteDelayMs = 0) {
  DemoPlay play;
  const std::string source = demoscripts::readFile(demoscripts::sourceDir() / "scripts" / demo.script);
  if (source.empty()) {
    play.error = "no script";
    return play;
  }
  const std::string script = withDumps(source, dir, shotDir, play.screens, play.pictures, play.error);
  if (!play.error.empty()) return play;
  if (play.screens.empty()) {
    play.error = "the script shows nothing";
    return play;
  }
  std::vector<std::string> dirs;
  for (const std::string& s : demo.scenarios) dirs.push_back(std::string(CARD_TEST_DATA_DIR) + "/world/" + s);
  testsupport::World world(dirs);
  if (!world.ok()) {
    play.error = world.error();
    return play;
  }
  world.delayChatWrites(chatWriteDelayMs);
  const std::string path = dir + "/run.script";
  std::ofstream(path) << script;
  std::vector<std::string> argv{CARD_CLIENT_PATH, "--headless", "--storage", dir + "/storage", "--script", path};
  std::vector<std::string> settings = world.clientSettings();
  settings.insert(settings.end(), demo.settings.begin(), demo.settings.end());
  for (const std::string& s : settings) {
    argv.push_back("--set");
    argv.push_back(s);
  }
  testsupport::ClientSlot place;
  // Each wait of the scripts has its own bound; this one only stops a
  // client that hangs.
  play.result = testsupport::runProcess(argv, 840000);
  std::istringstream log(demoscripts::readFile(dir + "/texts.jsonl"));
  for (std::string line; std::getline(log, line);) play.shown.push_back(nlohmann::json::parse(line, nullptr, false));
  return play;
}

class DemoScriptRun : public testsupport::WorldRun, public ::testing::WithParamInterface<DemoCase> {
 protected:
  DemoScriptRun() : WorldRun("demo-script") {}
};

// The pictures of run `again` that differ from those of run `first`, pixel
// for pixel, as "screen: what differs" (each a PNG named as its screen in
// both runs' shot folders).
std::vector<std::string> differingPictures(const std::vector<std::string>& screens, const std::string& first,
                                           const std::string& again) {
  std::vector<std::string> differ;
  for (const std::string& screen : screens) {
    const auto one = platform::BitmapData::decode(demoscripts::readFile(first + "/" + screen + ".png"));
    const auto two = platform::BitmapData::decode(demoscripts::readFile(again + "/" + screen + ".png"));
    if (!one || !two) {
      differ.push_back(screen + ": no picture");
      continue;
    }
    const testsupport::ImageDiff d = testsupport::compareImages(*two, *one, 0);
    if (!d.sameSize || d.outliers != 0)
      differ.push_back(screen + ": " + std::to_string(d.outliers) + " pixels, " + d.message);
  }
  return differ;
}

std::string listed(const std::vector<std::string>& lines) {
  std::string list;
  for (const std::string& l : lines) list += "\n  " + l;
  return list;
}

// Each script is played twice, and the second play draws every picture as
// the first did, pixel for pixel: nothing on a demo screen depends on the
// system's random source, the machine's speed or the order in which
// answers arrive.
TEST_P(DemoScriptRun, PlaysToItsEndShowingNoUntranslatedOrCutTextTheSameOnEveryRun) {
  const DemoCase& demo = GetParam();
  const char* named = std::getenv("CARD_SCREENSHOT_DIR");
  const std::string shotDir = named && *named ? std::string(named) : dir_ + "/shots";
  fs::create_directories(shotDir);
  const DemoPlay play = playDemo(demo, dir_, shotDir);
  ASSERT_TRUE(play.error.empty()) << demo.script << ": " << play.error;
  const std::vector<std::string>& screens = play.screens;
  const testsupport::ProcessResult& r = play.result;
  ASSERT_EQ(r.exitCode, 0) << demo.script << ":\n" << r.output;

  const std::set<std::string> keys = languageKeys();
  ASSERT_FALSE(keys.empty());
  std::vector<std::string> found;
  std::vector<std::pair<std::string, nlohmann::json>> trees;
  for (const std::string& screen : screens) {
    const nlohmann::json t = tree(screen);
    ASSERT_TRUE(t.is_object()) << demo.script << ": no display tree for " << screen;
    std::vector<std::string> here;
    untranslated(t, keys, here);
    for (const std::string& h : here) found.push_back(screen + ": " + h);
    trees.emplace_back(screen, t);
  }
  ASSERT_FALSE(play.shown.empty()) << demo.script << ": the run logged no text";
  const std::vector<std::string> cut = cutTextsOfPlay(trees, play.shown);
  EXPECT_TRUE(found.empty()) << demo.script << " shows untranslated text:" << listed(found);
  EXPECT_TRUE(cut.empty()) << demo.script << " shows text cut at the end of its field:" << listed(cut);

  const std::string againDir = dir_ + "/again";
  fs::create_directories(againDir + "/shots");
  const DemoPlay again = playDemo(demo, againDir, againDir + "/shots");
  ASSERT_TRUE(again.error.empty()) << demo.script << ", played again: " << again.error;
  ASSERT_EQ(again.result.exitCode, 0) << demo.script << ", played again:\n" << again.result.output;
  ASSERT_EQ(again.pictures, play.pictures);
  const std::vector<std::string> differ = differingPictures(play.pictures, shotDir, againDir + "/shots");
  EXPECT_TRUE(differ.empty()) << demo.script << " played again draws other pictures (in " << againDir
                              << "):" << listed(differ);
}

INSTANTIATE_TEST_SUITE_P(DemoScripts, DemoScriptRun, ::testing::ValuesIn(demoCases()),
                         [](const ::testing::TestParamInfo<DemoCase>& info) {
                           std::string name = fs::path(info.param.script).stem().string();
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// A demo script's pictures are the same on every run: the world's pushes
// reach the client before the answers that caused them, whatever its chat
// thread's pace (the faction demo's move is followed by the camp's push,
// which changes the stone bar and a castle's owner on the next picture).
TEST(DemoScripts, TheFactionDemoDrawsTheSamePicturesOnEveryRun) {
  const auto demo = std::find_if(demoCases().begin(), demoCases().end(),
                                 [](const DemoCase& c) { return c.script == "demo-faction.script"; });
  ASSERT_NE(demo, demoCases().end());
  // Two runs as the screenshots are made, one with a chat thread slow to
  // write.
  const int delays[] = {0, 0, 300};
  std::vector<std::string> dirs;
  std::vector<std::string> pictures;
  for (int delay : delays) {
    const std::string dir = testsupport::makeTempDir("demo-repeat");
    dirs.push_back(dir);
    std::filesystem::create_directories(dir + "/shots");
    const DemoPlay play = playDemo(*demo, dir, dir + "/shots", delay);
    ASSERT_TRUE(play.error.empty()) << play.error;
    ASSERT_EQ(play.result.exitCode, 0) << play.result.output;
    pictures = play.pictures;
  }
  bool same = true;
  for (size_t run = 1; run < dirs.size(); ++run) {
    const std::vector<std::string> differ = differingPictures(pictures, dirs[0] + "/shots", dirs[run] + "/shots");
    EXPECT_TRUE(differ.empty()) << "run " << run + 1 << " (chat writes " << delays[run]
                                << " ms late) differs from run 1 (in " << dirs[run] << "):" << listed(differ);
    same = same && differ.empty();
  }
  if (same)
    for (const std::string& dir : dirs) testsupport::removeTree(dir);
}

// Every demo script under scripts/ is played above, and each names a world.
TEST(DemoScripts, EveryDemoScriptIsPlayedAgainstItsWorld) {
  std::set<std::string> played;
  for (const DemoCase& c : demoCases()) {
    played.insert(c.script);
    for (const std::string& s : c.scenarios)
      EXPECT_TRUE(fs::is_directory(fs::path(CARD_TEST_DATA_DIR) / "world" / s)) << c.script << ": no scenario " << s;
  }
  const std::vector<std::string> scripts = demoscripts::scriptNames();
  ASSERT_FALSE(scripts.empty());
  for (const std::string& s : scripts) EXPECT_TRUE(played.count(s)) << s << " is not played by DemoScriptRun";
  for (const std::string& s : played)
    EXPECT_TRUE(std::find(scripts.begin(), scripts.end(), s) != scripts.end()) << "no script " << s;
}

// A key shown as it stands and the placeholder of an unknown key are both
// found, with the field's name; translated text, hidden fields and the
// switches' states are not.
TEST(DemoScripts, TheCheckFindsKeysAndPlaceholdersOnVisibleTextFields) {
  const std::set<std::string> keys = languageKeys();
  ASSERT_TRUE(keys.count("hint1"));
  ASSERT_FALSE(keys.count("none"));  // its text is the key itself
  const nlohmann::json tree = nlohmann::json::parse(R"({"class": "Stage", "visible": true, "children": [
      {"name": "txt_a", "class": "TextField", "visible": true, "text": "hint1"},
      {"name": "txt_b", "class": "TextField", "visible": true, "text": "Gain: TODOgain"},
      {"name": "txt_c", "class": "TextField", "visible": true, "text": "none"},
      {"name": "txt_d", "class": "TextField", "visible": false, "text": "hint2"},
      {"name": "box", "class": "Sprite", "visible": false, "children": [
        {"name": "txt_e", "class": "TextField", "visible": true, "text": "TODOx"}]},
      {"name": "mc_switch", "class": "SwitchMc", "visible": true, "text": "hint3"},
      {"name": "txt_f", "class": "TextField", "visible": true, "text": "Tip: "}]})");
  std::vector<std::string> found;
  untranslated(tree, keys, found);
  EXPECT_EQ(found, (std::vector<std::string>{"txt_a: \"hint1\"", "txt_b: \"Gain: TODOgain\""}));
}

// A text field's node as a dump or a text log gives it.
nlohmann::json fieldNode(const char* name, const char* text, bool wrap, const char* autoSize, double box,
                         double textWidth, double ink, bool visible = true) {
  return nlohmann::json{{"name", name},      {"class", "TextField"},   {"visible", visible},
                        {"text", text},      {"wordWrap", wrap},       {"autoSize", autoSize},
                        {"fieldWidth", box}, {"textWidth", textWidth}, {"inkRight", ink}};
}

// A single-line field whose glyphs end beyond its box is found; word-wrapped,
// hidden and fitting fields are not, nor an auto-sized one, whose box is its
// text's width.
TEST(DemoScripts, TheCheckFindsSingleLineTextsDrawnWiderThanTheirField) {
  nlohmann::json box{{"name", "box"}, {"class", "Sprite"}, {"visible", true}};
  box["children"] = {fieldNode("txt_inner", "cut too", false, "none", 20, 60, 61)};
  nlohmann::json tree{{"class", "Stage"}, {"visible", true}};
  tree["children"] = {fieldNode("txt_time", "The battle starts in 00:02", false, "none", 300, 356, 357),
                      fieldNode("txt_edge", "ab:", false, "none", 100, 99, 100.4),
                      fieldNode("txt_over", "abc", false, "none", 100, 99, 101),
                      fieldNode("txt_wrap", "a long text", true, "none", 50, 48, 60),
                      fieldNode("txt_auto", "grown", false, "left", 104, 100, 101),
                      fieldNode("txt_hidden", "cut", false, "none", 10, 90, 91, false),
                      box};
  std::vector<std::string> found;
  cutTexts(tree, found);
  EXPECT_EQ(found, (std::vector<std::string>{"txt_time: \"The battle starts in 00:02\" (drawn to 357 px in 300 px)",
                                             "txt_over: \"abc\" (drawn to 101 px in 100 px)",
                                             "txt_inner: \"cut too\" (drawn to 61 px in 20 px)"}));
}

// A text cut on a screen that comes and goes between two screenshots (the
// update screen's "%" while the static data comes in) is found from the
// run's text log, as well as those on the screens, each once; the screens'
// trees alone never showed it.
TEST(DemoScripts, TheCheckFindsTextsCutBetweenTheScreens) {
  nlohmann::json lobby{{"class", "Stage"}, {"visible", true}};
  lobby["children"] = {fieldNode("txt_name", "Rowan", false, "none", 120, 50, 52),
                       fieldNode("txt_time", "Ends in 2 days", false, "none", 80, 110, 112)};
  const std::vector<nlohmann::json> shown{fieldNode("txt_percent", "%", false, "none", 24, 30.06, 31.1),
                                          fieldNode("txt_digit", "9", false, "none", 24, 20.9, 21.4),
                                          fieldNode("txt_time", "Ends in 2 days", false, "none", 80, 110, 112),
                                          fieldNode("txt_tip", "a long tip that wraps", true, "none", 60, 58, 70)};
  EXPECT_EQ(cutTextsOfPlay({{"lobby", lobby}}, shown),
            (std::vector<std::string>{"lobby: txt_time: \"Ends in 2 days\" (drawn to 112 px in 80 px)",
                                      "between screens: txt_percent: \"%\" (drawn to 31 px in 24 px)"}));
  EXPECT_EQ(cutTextsOfPlay({{"lobby", lobby}}, {}),
            (std::vector<std::string>{"lobby: txt_time: \"Ends in 2 days\" (drawn to 112 px in 80 px)"}))
      << "what the screens alone show";
}

}  // namespace
