#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// What the world knows of its scenario that its pictures show: each card's
// race, each rune's property and where each map's stages lie.
struct PictureHints {
  std::map<int, int> cardRace;
  std::map<int, int> runeProperty;
  std::map<int, std::vector<std::pair<double, double>>> mapStages;
};

// The hints from a scenario's static data (card, rune and map answers),
// read through `read` (a scenario file's text by relative name). Missing or
// damaged files leave their part empty.
PictureHints readPictureHints(const std::function<bool(const std::string&, std::string&)>& read);

// The content server's picture for a path, as PNG bytes: generated art, the
// same for the same path every time. Cards are small scenes (sky and ground
// of the card's race, a creature chosen and tinted by the id), runes a glyph
// on a stone, maps a landscape with a path through their stages, story
// portraits and the default avatars a figure, the lobby a castle at dusk,
// a journey boss ("journey/") a creature at dusk.
// Sizes: a "<w>_<h>" folder in the path, else 960 by 640 for map
// backgrounds, 437 by 632 for story portraits, 200 by 80 and 300 by 100 for
// map and stage names, 64 by 64 otherwise.
std::string drawContentPicture(const std::string& path, const PictureHints& hints);

}  // namespace testsupport
