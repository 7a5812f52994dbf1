/*
 * Checks how guide progress is saved: editProgress posts one FreshStep field to the fake server
 * and hands the answer to an optional callback, with the busy overlay shown in between. Guides 1
 * and 2 send nothing, and an error answer ends in a dialog instead of the callback.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "../../controller/maze/FeatureFixture.h"
#include "card/model/guide/GuideModel.h"
#include "card/view/dialog/DataLoading.h"
#include "support/FakeHttpServer.h"

namespace {

using card::guide::GuideModel;
using featuretest::Json;
using testsupport::FakeHttpServer;

class GuideModelTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    // The root ends in /game/, which is why the cases script and count requests under
    // /game/user.php.
    card::config::UrlConfig::HTTPROOT = server.url("/game/");
  }
  FakeHttpServer server;
};

// One form field, guide "_" value; the first-generation guides stay silent.
TEST_F(GuideModelTest, SavesOneFieldAndNeverSendsTheFirstGenerationGuides) {
  server.answer("/game/user.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"Runes":[3]}})"));
  // All three callbacks write to this one list, so a wrong call from guide 1 or 2 would show up
  // beside the expected entry.
  std::vector<std::string> heard;
  auto& model = GuideModel::getInstance();
  model.editProgress(1, 10, [&](const Json&) { heard.push_back("guide 1"); });
  model.editProgress(2, 17, [&](const Json&) { heard.push_back("guide 2"); });
  EXPECT_FALSE(card::dialog::DataLoading::isShown()) << "no busy overlay for a save that sends nothing";
  model.editProgress(14, 7, [&](const Json& answer) { heard.push_back(answer["data"]["Runes"].dump()); });
  EXPECT_TRUE(card::dialog::DataLoading::isShown());
  ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
  ASSERT_EQ(heard, std::vector<std::string>{"[3]"}) << "guides 1 and 2 never call back";
  const auto sent = server.requestsTo("/game/user.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param("do"), "EditFreshStep");
  EXPECT_EQ(sent[0].param("FreshStep"), "14_7");
  EXPECT_FALSE(card::dialog::DataLoading::isShown()) << "the answer takes the overlay down";

  // Without a callback the answer is simply dropped.
  model.editProgress(4, 13);
  // The server sees the request before the client has handled the answer, so the overlay has to be
  // awaited as well.
  ASSERT_TRUE(waitFor([&] { return server.requestsTo("/game/user.php").size() == 2 && !card::dialog::DataLoading::isShown(); }));
  EXPECT_EQ(server.requestsTo("/game/user.php")[1].param("FreshStep"), "4_13");
}

// An error answer stops at the answer filter: the guide hears nothing.
TEST_F(GuideModelTest, AnErrorAnswerNeverReachesTheCallback) {
  server.answer("/game/user.php", FakeHttpServer::Answer::json(R"({"status":0,"message":"busy"})"));
  bool heard = false;
  GuideModel::getInstance().editProgress(5, 16, [&](const Json&) { heard = true; });
  // Waiting for the dialog proves that the answer was handled; checked earlier, the flag would be
  // false in any case.
  ASSERT_TRUE(waitFor([&] { return dialogShows("busy"); }));
  EXPECT_FALSE(heard);
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
}

}  // namespace
