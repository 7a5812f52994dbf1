#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "ria/model/BaseModel.h"
#include "ria/model/Model.h"

namespace ria_test {

using platform::Json;

// A model whose "rankList" request only records that it was started; the
// test plays the server by calling notify. "userDataChange" names no
// request, as the change signals of the real models do.
class RankModel : public ria::Model<RankModel> {
 public:
  static const ria::RequestTable<RankModel>& requests();
  void rankList(const Json& params) { started.push_back(params); }
  void cached() { notify("cached", false, Json{{"from", "cache"}}); }
  std::vector<Json> started;
};

const ria::RequestTable<RankModel>& RankModel::requests() {
  static const ria::RequestTable<RankModel> table{RIA_OP(rankList), RIA_OP(cached)};
  return table;
}

// Subscribers are told apart by owner; each one logs what it was told.
struct Subscriber {
  std::string name;
  std::vector<std::string>* heard;
  ria::BaseModel::DataCallback callback() {
    return [this](const Json& d) { heard->push_back(name + ":" + platform::toText(d)); };
  }
};

class ModelSubscriptions : public ::testing::Test {
 protected:
  RankModel model;
  std::vector<std::string> heard;
  Subscriber a{"a", &heard}, b{"b", &heard}, c{"c", &heard};
};

TEST_F(ModelSubscriptions, JoinsTheRequestInFlightAndStartsANewOneAfterNotify) {
  model.addDataHandler("rankList", Json{{"page", 1}}, &a, a.callback());
  model.addDataHandler("rankList", Json{{"page", 2}}, &b, b.callback());
  ASSERT_EQ(model.started.size(), 1u);  // b joined a's request
  EXPECT_EQ(model.started[0], (Json{{"page", 1}}));
  EXPECT_TRUE(model.inFlight("rankList"));

  model.notify("rankList", false, Json(1));
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1"}));
  EXPECT_FALSE(model.inFlight("rankList"));

  // The next registration starts a new request; without the broadcast flag
  // only those registered since it began hear its end.
  model.addDataHandler("rankList", &c, c.callback());
  ASSERT_EQ(model.started.size(), 2u);
  EXPECT_TRUE(model.started[1].is_null());  // no parameters given
  heard.clear();
  model.notify("rankList", false, Json(2));
  EXPECT_EQ(heard, std::vector<std::string>{"c:2"});
  heard.clear();
  model.notify("rankList", true, Json(3));
  EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "b:3", "c:3"}));
}

TEST_F(ModelSubscriptions, RegisteringAgainRenewsInPlace) {
  model.addDataHandler("userDataChange", &a, a.callback());
  model.addDataHandler("userDataChange", &b, b.callback());
  model.notify("userDataChange", true, Json(0));
  heard.clear();
  // a renews during the new request: it keeps its place before b, is not
  // doubled, and now counts as registered since the request began.
  model.addDataHandler("userDataChange", &c, c.callback());
  model.addDataHandler("userDataChange", &a, a.callback());
  EXPECT_EQ(model.handlerCount("userDataChange"), 3u);
  model.notify("userDataChange", false, Json(1));
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "c:1"}));
  heard.clear();
  model.notify("userDataChange", true, Json(2));
  EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "b:2", "c:2"}));
}

TEST_F(ModelSubscriptions, NameWithoutRequestStaysInFlightUntilNotified) {
  model.addDataHandler("userDataChange", &a, a.callback());
  EXPECT_TRUE(model.started.empty());
  EXPECT_TRUE(model.inFlight("userDataChange"));
  model.notify("nobodyListens", true, Json(1));  // nothing happens
  model.notify("userDataChange", true, Json(1));
  EXPECT_EQ(heard, std::vector<std::string>{"a:1"});
  EXPECT_FALSE(model.inFlight("userDataChange"));

  // A request that answers at once notifies from inside addDataHandler.
  model.addDataHandler("cached", &b, b.callback());
  EXPECT_EQ(heard.back(), "b:{\"from\":\"cache\"}");
  EXPECT_FALSE(model.inFlight("cached"));
}

TEST(ModelNotify, ChangesMadeByCallbacksAreSafe) {
  // Three subscribers a, b, c; a's first callback changes the list.
  struct Case {
    const char* what;
    std::function<void(RankModel&, std::vector<std::string>&)> duringA;
    std::vector<std::string> first, second;
  };
  static int a, b, c, d;
  const Case cases[] = {
      {"a removes b, who is not called",
       [](RankModel& m, std::vector<std::string>&) { m.removeDataHandler("userDataChange", &b); },
       {"a", "c"},
       {"a", "c"}},
      {"a removes itself",
       [](RankModel& m, std::vector<std::string>&) { m.removeDataHandler("userDataChange", &a); },
       {"a", "b", "c"},
       {"b", "c"}},
      {"a adds d, who waits for the next notify",
       [](RankModel& m, std::vector<std::string>& order) {
         m.addDataHandler("userDataChange", &d, [&order](const Json&) { order.push_back("d"); });
       },
       {"a", "b", "c"},
       {"a", "b", "c", "d"}},
      {"a renews itself with another callback",
       [](RankModel& m, std::vector<std::string>& order) {
         m.addDataHandler("userDataChange", &a, [&order](const Json&) { order.push_back("a2"); });
       },
       {"a", "b", "c"},
       {"a2", "b", "c"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RankModel m;
    std::vector<std::string> order;
    bool first = true;
    // a notes itself after making its change, so that a callback destroyed
    // while it runs would show.
    m.addDataHandler("userDataChange", &a, [&, tag = std::string("a")](const Json&) {
      if (std::exchange(first, false)) k.duringA(m, order);
      order.push_back(tag);
    });
    m.addDataHandler("userDataChange", &b, [&](const Json&) { order.push_back("b"); });
    m.addDataHandler("userDataChange", &c, [&](const Json&) { order.push_back("c"); });
    m.notify("userDataChange", true, Json(1));
    EXPECT_EQ(order, k.first);
    order.clear();
    m.notify("userDataChange", true, Json(2));
    EXPECT_EQ(order, k.second);
  }
}

TEST_F(ModelSubscriptions, DestroyedOwnersAreForgotten) {
  auto view = std::make_unique<platform::Sprite>();
  int viewCalls = 0;
  model.addDataHandler("userDataChange", view.get(), [&](const Json&) { ++viewCalls; });
  model.addDataHandler("userDataChange", &a, a.callback());
  model.notify("userDataChange", true, Json(1));
  EXPECT_EQ(viewCalls, 1);
  view.reset();  // disposed without removing its registration
  model.notify("userDataChange", true, Json(2));
  EXPECT_EQ(viewCalls, 1);
  EXPECT_EQ(model.handlerCount("userDataChange"), 1u);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "a:2"}));
}

TEST_F(ModelSubscriptions, SequenceCountsEveryRegistration) {
  model.addDataHandler("x", &a, a.callback());
  model.addDataHandler("y", &a, a.callback());
  model.addDataHandler("x", &a, a.callback());
  EXPECT_EQ(model.sequence(), 3);
}

TEST(ModelInstance, ComesFromTheSingletonCache) {
  EXPECT_EQ(&RankModel::getInstance(), &ria::Singleton::getInstance<RankModel>());
  ria::Singleton::destroyAllForTests();
}

}  // namespace ria_test
