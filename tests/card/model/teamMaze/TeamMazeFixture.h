/*
 * Test base for the team maze lobby: it feeds packets and tower lists in, and catches the frames
 * and HTTP requests that come out. SetUp replaces the model's writer and points the HTTP root at a
 * fake server, whose answers a test sets by their "do" name. Tests usually open the towers or
 * enter the hall, tap through the harness, then look at sent and the request counts. The writer
 * refers back to the fixture, so TearDown has to remove it.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "../../controller/maze/FeatureFixture.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/model/teamMaze/TeamMazePackets.h"
#include "card/view/teamMaze/JoinTeamView.h"
#include "card/view/teamMaze/TeamMazeMainView.h"
#include "card/view/teamMaze/TeamPrepareView.h"
#include "support/FakeHttpServer.h"
#include "support/TeamMazeFrames.h"

namespace teammazetest {

using card::teamMaze::JoinTeamView;
using card::teamMaze::TeamMazeController;
using card::teamMaze::TeamMazeModel;
using card::teamMaze::TeamMazePackets;
using card::teamMaze::TeamPrepareView;
using card::teamMaze::TeamVo;
using featuretest::Json;
using F = testsupport::ChatServerFrames;
using T = testsupport::TeamMazeFrames;

// The lobby on the virtual clock with its frames caught instead of written
// on a chat connection, the player "500123" (Ann, level 12, proficiency 7
// in the tower list) and the tower list of four towers shown.
class TeamMazeTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    TeamMazeModel::setWriter([this](const std::string& frame) {
      // With up set to false the writer reports failure and records nothing, which lets a test
      // play a lost connection.
      if (!up) return false;
      sent.push_back(frame);
      return true;
    });
    profile(Json{{"Uid", "500123"}, {"NickName", "Ann"}, {"Level", 12}, {"Sex", 1}, {"Avatar", "0"}});
    // The four lobby requests, answered by their "do".
    http.answerWith("/towerdup.php", [this](const testsupport::FakeHttpServer::Request& r) {
      // The handler reads answers while a test may be writing it through answer(), so both take
      // the same lock. A "do" without an answer gets status 1 with empty data.
      std::lock_guard<std::mutex> lock(answersLock);
      auto it = answers.find(r.param("do"));
      return testsupport::FakeHttpServer::Answer::json(it == answers.end() ? "{\"status\":1,\"data\":{}}"
                                                                         : it->second.dump());
    });
    card::config::UrlConfig::HTTPROOT = http.url("/");
  }
  void answer(const std::string& what, const Json& a) {
    std::lock_guard<std::mutex> lock(answersLock);
    answers[what] = a;
  }
  size_t requests(const std::string& what) const {
    size_t n = 0;
    for (const auto& r : http.requestsTo("/towerdup.php"))
      if (r.param("do") == what) ++n;
    return n;
  }
  void TearDown() override {
    // The writer captures this fixture and must not outlive it. The room limit is static, so a
    // test that changes it would otherwise affect the next one.
    TeamMazeModel::setWriter(nullptr);
    TeamMazePackets::maxRooms = 500;
    FeatureTest::TearDown();
  }
  static Json tower(int id, int islock = 1, int remnum = 2) {
    return Json{{"id", id},         {"name", "Tower " + std::to_string(id)},
                {"desc", "A tall tower"}, {"islock", islock}, {"unlock", "Level 30"},
                {"remnum", remnum}, {"passexp", "1200"}};
  }
  static Json towerList(int usenum = 1, int maxnum = 4, Json towers = nullptr) {
    // Only null selects the four standard towers; an empty array is kept and gives an empty list.
    // Of the four, tower 3 has islock 0 and tower 4 has remnum 0.
    if (towers.is_null()) towers = Json::array({tower(1), tower(2), tower(3, 0), tower(4, 1, 0)});
    return Json{{"status", 1},
                {"data",
                 {{"towers", towers},
                  {"usenum", usenum},
                  {"maxnum", maxnum},
                  {"userinfo", {{"proficient", 7}}},
                  {"openPeriod",
                   {{"1", {{"start", "10:00"}, {"end", "11:00"}}},
                    {"2", {{"start", "14:00"}, {"end", "15:00"}}},
                    {"3", {{"start", "20:00"}, {"end", "21:00"}}}}}}}};
  }
  TeamMazeController& lobby() { return TeamMazeController::getInstance(); }
  TeamMazeModel& model() { return TeamMazeModel::getInstance(); }
  // The tower choice shown with the list, tower 1 chosen.
  void openTowers(const Json& list = towerList()) {
    lobby().showMazeList(list);
    // The list must hold at least one tower, since the first is read without a check.
    lobby().currentTower = list["data"]["towers"][0];
  }
  void pack(int16_t id, const std::string& body) {
    // The length counts two bytes more than the body, so an empty body is announced as 2.
    model().packHandler(id, static_cast<int32_t>(body.size() + 2),
                        platform::ByteArray(platform::Bytes(body.begin(), body.end())));
  }
  // The hall of tower 1 entered and listed.
  void enterHall(const std::string& rooms = F::i16(0)) {
    pack(2001, F::i16(1));
    pack(2003, rooms);
  }
  // The ids of the frames sent, in order.
  std::vector<int> sentIds() const {
    // The id is the 16-bit value at bytes 4 and 5, low byte first: d1 07 gives 0x07d1, 2001. The
    // casts keep bytes above 127 from turning negative, and a frame needs at least six bytes.
    std::vector<int> ids;
    for (const std::string& f : sent)
      ids.push_back(static_cast<uint8_t>(f[4]) | static_cast<uint8_t>(f[5]) << 8);
    return ids;
  }
  static std::string hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a negative char would index outside the digits after the shift.
    for (unsigned char c : bytes) {
      out += d[c >> 4];
      out += d[c & 15];
    }
    return out;
  }
  // Taps a button ("OK", "CANCEL") of the message box on top, or the tip on
  // top; false when there is none.
  bool tapDialog(const std::string& button = "OK") {
    // Later children lie on top, so the search runs backwards and the first box or tip found
    // decides. A box without the wanted button ends it with false, even if another dialog lies
    // beneath.
    for (int i = main->numChildren() - 1; i >= 0; --i) {
      platform::DisplayObject* o = main->getChildAt(i);
      if (auto* box = dynamic_cast<card::dialog::InfoView*>(o)) {
        for (auto* b : box->buttons())
          if (b->name() == button) return tapOn(b);
        return false;
      }
      if (dynamic_cast<card::dialog::TipView*>(o)) return tapOn(o);
    }
    return false;
  }
  bool tapOn(platform::DisplayObject* o) {
    // Bounds are taken in stage coordinates, the tap goes to their centre: x 100 and width 40 tap
    // at 120.
    const platform::Rectangle r = o->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    return true;
  }

  std::vector<std::string> sent;
  bool up = true;
  testsupport::FakeHttpServer http;
  std::mutex answersLock;
  std::map<std::string, Json> answers;
};

}  // namespace teammazetest
