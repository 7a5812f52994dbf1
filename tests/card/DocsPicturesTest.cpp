#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "card/DemoScripts.h"

namespace {

namespace fs = std::filesystem;

const char* kShots = "docs/screenshots";

// The pictures README.md and the pages under docs/ show or link to, each as
// "<page>: <target>" with the target as written.
std::vector<std::pair<std::string, std::string>> pictureLinks() {
  std::vector<fs::path> pages{demoscripts::sourceDir() / "README.md"};
  for (const auto& e : fs::directory_iterator(demoscripts::sourceDir() / "docs"))
    if (e.path().extension() == ".md") pages.push_back(e.path());
  // Markdown links and images: "](target)" or "](target "title")".
  const std::regex link(R"(\]\(([^)\s]+\.png)[^)]*\))");
  std::vector<std::pair<std::string, std::string>> links;
  for (const fs::path& page : pages) {
    const std::string text = demoscripts::readFile(page);
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it)
      links.emplace_back(fs::relative(page, demoscripts::sourceDir()).string(), (*it)[1].str());
  }
  return links;
}

// For each picture a demo script writes, the script that writes it.
std::map<std::string, std::string> writtenPictures(std::vector<std::string>& twice) {
  std::map<std::string, std::string> by;
  for (const std::string& script : demoscripts::scriptNames())
    for (const std::string& file :
         demoscripts::screenshotsOf(demoscripts::readFile(demoscripts::sourceDir() / "scripts" / script))) {
      if (file.rfind(demoscripts::kShotPrefix, 0) != 0) continue;  // the world test names these
      const std::string name = file.substr(demoscripts::kShotPrefix.size());
      auto [it, fresh] = by.emplace(name, script);
      if (!fresh && it->second != script) twice.push_back(name + " (" + it->second + ", " + script + ")");
    }
  return by;
}

// Every picture the pages name is under docs/screenshots, is there, and is
// one a demo script writes; no two scripts write the same picture.
TEST(DocsPictures, EveryPictureThePagesNameIsThereAndWrittenByADemoScript) {
  std::vector<std::string> twice;
  const std::map<std::string, std::string> written = writtenPictures(twice);
  EXPECT_TRUE(twice.empty()) << "written by two scripts: " << ::testing::PrintToString(twice);
  const auto links = pictureLinks();
  ASSERT_FALSE(links.empty());
  for (const auto& [page, target] : links) {
    const fs::path resolved = (demoscripts::sourceDir() / fs::path(page).parent_path() / target).lexically_normal();
    const fs::path inShots = fs::relative(resolved, demoscripts::sourceDir() / kShots);
    EXPECT_TRUE(!inShots.empty() && *inShots.begin() != "..")
        << page << " names " << target << ", which is not under " << kShots;
    EXPECT_TRUE(fs::is_regular_file(resolved)) << page << " names " << target << ", which is not there";
    EXPECT_TRUE(written.count(inShots.string()))
        << page << " names " << target << ", which no scripts/demo*.script writes";
  }
}

// Nothing under docs/screenshots is left over: each picture there is one a
// demo script writes (scripts/card-screenshots.sh makes them all anew).
TEST(DocsPictures, EveryPictureUnderDocsIsWrittenByADemoScript) {
  std::vector<std::string> twice;
  const std::map<std::string, std::string> written = writtenPictures(twice);
  const fs::path shots = demoscripts::sourceDir() / kShots;
  ASSERT_TRUE(fs::is_directory(shots));
  int seen = 0;
  for (const auto& e : fs::directory_iterator(shots)) {
    ++seen;
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(written.count(name)) << kShots << "/" << name << " is written by no demo script";
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
