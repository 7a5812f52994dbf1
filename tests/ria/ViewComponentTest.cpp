#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"
#include "ria/view/ViewComponent.h"

namespace ria_test {

// Records what reaches it, by operation.
class GveController : public ria::Controller<GveController> {
 public:
  static const ria::ActionTable<GveController>& actions();

  void closeAction() { calls.push_back("close"); }
  void openGveRankAction(int type, int count) {
    calls.push_back("openGveRank " + std::to_string(type) + " " + std::to_string(count));
  }
  void rawAction(const ria::Args& args) { calls.push_back("raw " + std::to_string(args.size())); }
  void buyAction(const ria::Callback& done, const std::string& goods) {
    calls.push_back("buy " + goods);
    if (done) done(ria::makeArgs(goods));
  }
  void closeViewAction();

  void defaultAction(const std::string& operation, const ria::Callback& callback, const ria::Args& args) override {
    BaseController::defaultAction(operation, callback, args);
    missed.push_back({operation, static_cast<bool>(callback), args});
  }

  struct Missed {
    std::string operation;
    bool hadCallback;
    ria::Args args;
  };
  std::vector<std::string> calls;
  std::vector<Missed> missed;
  std::unique_ptr<ria::ViewComponent> view;
};

const ria::ActionTable<GveController>& GveController::actions() {
  static const ria::ActionTable<GveController> table{
      RIA_OP(closeAction), RIA_OP(openGveRankAction), RIA_OP(rawAction), RIA_OP(buyAction), RIA_OP(closeViewAction),
  };
  return table;
}

// Closing destroys the view whose callMethod is running.
void GveController::closeViewAction() {
  view.reset();
  calls.push_back("closeView");
}

class ViewActions : public ::testing::Test {
 protected:
  ViewActions() : c(GveController::getInstance()) { view.setContainer(&c); }
  ~ViewActions() override {
    ria::BaseController::destroyAllForTests();
    ria::ViewComponent::setLanFunction(nullptr);
  }
  GveController& c;
  ria::ViewComponent view;
};

TEST_F(ViewActions, ReachTheOperationNamedAfterTheAction) {
  view.callMethod("close");
  view.callMethod("openGveRank", 1, 150);
  view.callMethod("openGveRank", 2.9, std::string("7"));  // converted as the runtime did
  view.callMethod("openGveRank");                         // missing values read as 0
  view.callMethod("raw", 1, "two", 3.0);
  EXPECT_EQ(c.calls,
            (std::vector<std::string>{"close", "openGveRank 1 150", "openGveRank 2 7", "openGveRank 0 0", "raw 3"}));
  EXPECT_TRUE(c.missed.empty());
}

TEST_F(ViewActions, ActionWithoutOperationGoesToDefaultAction) {
  LogCapture log;
  view.callMethod("openGveRankk", 1, 150);
  view.callMethod("closeAction");  // the suffix is always appended
  ASSERT_EQ(c.missed.size(), 2u);
  EXPECT_EQ(c.missed[0].operation, "openGveRankkAction");
  EXPECT_FALSE(c.missed[0].hadCallback);
  ASSERT_EQ(c.missed[0].args.size(), 2u);
  EXPECT_EQ(ria::argAt<int>(c.missed[0].args, 0), 1);
  EXPECT_EQ(ria::argAt<int>(c.missed[0].args, 1), 150);
  EXPECT_EQ(c.missed[1].operation, "closeActionAction");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"BaseController_defaultAction method:[openGveRankkAction]",
                                                 "BaseController_defaultAction method:[closeActionAction]"}));
  EXPECT_TRUE(c.calls.empty());
}

TEST_F(ViewActions, CallbackTravelsAheadOfTheValues) {
  std::string answered;
  view.callMethodAndCallback(
      "buy", [&](const ria::Args& a) { answered = ria::argAt<std::string>(a, 0); }, "pack");
  EXPECT_EQ(c.calls, std::vector<std::string>{"buy pack"});
  EXPECT_EQ(answered, "pack");

  view.callMethodAndCallback(
      "sell", [](const ria::Args&) {}, 5);
  view.callMethodAndCallback("sell", nullptr, 6);
  ASSERT_EQ(c.missed.size(), 2u);
  EXPECT_EQ(c.missed[0].operation, "sellAction");
  EXPECT_TRUE(c.missed[0].hadCallback);
  // defaultAction gets the values without the callback.
  ASSERT_EQ(c.missed[0].args.size(), 1u);
  EXPECT_EQ(ria::argAt<int>(c.missed[0].args, 0), 5);
  EXPECT_FALSE(c.missed[1].hadCallback);
}

TEST_F(ViewActions, UnboundViewOnlyLogs) {
  LogCapture log;
  view.setContainer(nullptr);
  view.callMethod("close");
  view.callMethodAndCallback("buy", nullptr, "pack");
  EXPECT_TRUE(c.calls.empty());
  EXPECT_TRUE(c.missed.empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Controller is NULL, invoke Controller_ close",
                                                 "Controller is NULL, invoke Controller_ buy"}));

  // A view never keeps a destroyed controller alive or reaches it.
  view.setContainer(&c);
  ria::BaseController::destroyAllForTests();
  EXPECT_EQ(view.container(), nullptr);
  view.callMethod("close");
  EXPECT_EQ(log.lines.back(), "Controller is NULL, invoke Controller_ close");
}

TEST_F(ViewActions, ActionMayDestroyTheViewThatSentIt) {
  c.view = std::make_unique<ria::ViewComponent>();
  c.view->setContainer(&c);
  c.view->callMethod("closeView");
  EXPECT_EQ(c.view, nullptr);
  EXPECT_EQ(c.calls, std::vector<std::string>{"closeView"});
}

TEST_F(ViewActions, TextLookupIsTheViewsOwn) {
  EXPECT_EQ(view._("btn_ok"), "v?btn_ok?");
  ria::BaseController::setLanFunction([](const std::string&) { return std::string("controller"); });
  EXPECT_EQ(view._("btn_ok"), "v?btn_ok?");
  ria::ViewComponent::setLanFunction([](const std::string& key) { return "view:" + key; });
  EXPECT_EQ(view._("btn_ok"), "view:btn_ok");
  ria::BaseController::setLanFunction(nullptr);
}

TEST(ArgAt, ReadsValuesAsTheRuntimeCoercedThem) {
  const ria::Args args =
      ria::makeArgs(7, 2.75, "12", "abc", true, platform::Json("9"), platform::Json(3.5), int64_t{9007199254740993});
  EXPECT_EQ(ria::argAt<int>(args, 0), 7);
  EXPECT_EQ(ria::argAt<double>(args, 0), 7.0);
  EXPECT_EQ(ria::argAt<int>(args, 1), 2);
  EXPECT_EQ(ria::argAt<int>(args, 2), 12);
  EXPECT_EQ(ria::argAt<int>(args, 3), 0);
  EXPECT_EQ(ria::argAt<int>(args, 4), 1);
  EXPECT_EQ(ria::argAt<int>(args, 5), 9);
  EXPECT_EQ(ria::argAt<int>(args, 6), 3);
  EXPECT_EQ(ria::argAt<int64_t>(args, 7), 9007199254740993);
  EXPECT_EQ(ria::argAt<std::string>(args, 0), "7");
  EXPECT_EQ(ria::argAt<std::string>(args, 1), "2.75");
  EXPECT_EQ(ria::argAt<std::string>(args, 3), "abc");
  EXPECT_EQ(ria::argAt<std::string>(args, 6), "3.5");
  EXPECT_TRUE(ria::argAt<bool>(args, 3));
  EXPECT_EQ(ria::argAt<int>(args, 8, -1), -1);  // past the end
  int target = 0;
  const ria::Args pointers = ria::makeArgs(&target);
  EXPECT_EQ(ria::argAt<int*>(pointers, 0), &target);
  EXPECT_EQ(ria::argAt<double*>(pointers, 0), nullptr);  // other types must match exactly
}

}  // namespace ria_test
