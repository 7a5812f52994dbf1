#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "PortsFixture.h"
#include "platform/core/Log.h"
#include "platform/events/StatusEvent.h"
#include "platform/ports/DesktopNativeExtensions.h"
#include "platform/ports/FakeNativeExtensions.h"

using namespace platform;

namespace {

class NativeTest : public porttest::PortsFixture {
 protected:
  // Records "code/level" of every status a context hears.
  void listen(NativeExtensionContext& ctx, std::vector<std::string>& out) {
    ctx.on<StatusEvent>(StatusEvent::STATUS, [&out](StatusEvent& e) { out.push_back(e.code + "/" + e.level); });
  }
};

// Captures warnings of one category while alive.
struct LogCapture {
  explicit LogCapture(const std::string& category) {
    Log::setEnabled(category);
    Log::setSink(
        [this](Log::Level, const std::string& cat, const std::string& msg) { lines.push_back(cat + ": " + msg); });
  }
  ~LogCapture() {
    Log::setSink(nullptr);
    Log::setEnabled("");
  }
  std::vector<std::string> lines;
};

}  // namespace

TEST_F(NativeTest, FakeAnswersAsScriptedAndRecordsEveryCall) {
  FakeNativeExtensions ext;
  ext.script("com.pay", "getProducts", Json::parse(R"(["gem_10","gem_50"])"));
  ext.scriptFn("com.pay", "sum", [](const Json& args) { return Json(args[0].get<int>() + args[1].get<int>()); });
  auto ctx = ext.createContext("com.pay");
  auto other = ext.createContext("com.push");

  EXPECT_EQ(ctx->call("getProducts", Json::array()), Json::parse(R"(["gem_10","gem_50"])"));
  EXPECT_EQ(ctx->call("sum", Json::array({2, 3})), Json(5));
  EXPECT_TRUE(ctx->call("unscripted", Json::array({"x"})).is_null());
  // Answers belong to their extension.
  EXPECT_TRUE(other->call("getProducts", Json::array()).is_null());

  ASSERT_EQ(ext.calls().size(), 4u);
  EXPECT_EQ(ext.calls()[1].extensionId, "com.pay");
  EXPECT_EQ(ext.calls()[1].function, "sum");
  EXPECT_EQ(ext.args(1), Json::array({2, 3}));
  EXPECT_EQ(ext.args(2), Json::array({"x"}));
  EXPECT_EQ(ext.callCount("getProducts"), 2u);
  EXPECT_EQ(ext.createdIds(), (std::vector<std::string>{"com.pay", "com.push"}));
}

TEST_F(NativeTest, FakeStatusEventsArriveBetweenFramesOnTheRightContexts) {
  FakeNativeExtensions ext;
  ext.script("com.pay", "purchase", Json(true));
  ext.scriptStatus("com.pay", "purchase", "PURCHASE_SUCCESS", "gem_10");
  auto a = ext.createContext("com.pay");
  auto b = ext.createContext("com.pay");
  auto c = ext.createContext("com.push");
  std::vector<std::string> heardA, heardB, heardC;
  listen(*a, heardA);
  listen(*b, heardB);
  listen(*c, heardC);

  EXPECT_EQ(a->call("purchase", Json::array({"gem_10"})), Json(true));
  // Not inside the call: the caller could not have listened yet otherwise.
  EXPECT_TRUE(heardA.empty());
  frame();
  EXPECT_EQ(heardA, std::vector<std::string>{"PURCHASE_SUCCESS/gem_10"});
  EXPECT_TRUE(heardB.empty());

  ext.fireStatus("com.pay", "TOKEN", "abc");
  b->dispose();
  frame();
  EXPECT_EQ(heardA, (std::vector<std::string>{"PURCHASE_SUCCESS/gem_10", "TOKEN/abc"}));
  EXPECT_TRUE(heardB.empty());  // disposed before the frame
  EXPECT_TRUE(heardC.empty());
  EXPECT_TRUE(b->call("purchase", Json::array()).is_null());

  // A context gone before its frame is skipped without harm.
  ext.fireStatus("com.pay", "LATE", "x");
  a.reset();
  frame();
  EXPECT_EQ(ext.liveContexts("com.pay"), 1u);
}

TEST_F(NativeTest, DesktopRegistryAnswersAndQueuesStatus) {
  DesktopNativeExtensions ext;
  ext.registerFunction("com.util", "echo", [](NativeExtensionContext&, const Json& args) { return args; });
  ext.registerFunction("com.util", "startWork", [](NativeExtensionContext& ctx, const Json& args) {
    ctx.dispatchStatusLater("WORK_DONE", args.at(0).get<std::string>());
    return Json("started");
  });
  auto ctx = ext.createContext("com.util");
  std::vector<std::string> heard;
  listen(*ctx, heard);

  EXPECT_EQ(ctx->call("echo", Json::array({1, "two"})), Json::array({1, "two"}));
  EXPECT_EQ(ctx->call("startWork", Json::array({"job-7"})), Json("started"));
  EXPECT_TRUE(heard.empty());
  frame();
  EXPECT_EQ(heard, std::vector<std::string>{"WORK_DONE/job-7"});
  EXPECT_TRUE(ext.hasFunction("com.util", "echo"));
  EXPECT_FALSE(ext.hasFunction("com.util", "nope"));
}

TEST_F(NativeTest, DesktopUnknownNamesAnswerNullAndAreLoggedOnce) {
  LogCapture log("native");
  DesktopNativeExtensions ext;
  ext.registerFunction("com.util", "boom",
                       [](NativeExtensionContext&, const Json&) -> Json { throw std::runtime_error("broken"); });
  auto known = ext.createContext("com.util");
  auto unknown = ext.createContext("com.missing");

  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(unknown->call("anything", Json::array()).is_null());
    EXPECT_TRUE(unknown->call("other", Json::array()).is_null());
    EXPECT_TRUE(known->call("nope", Json::array()).is_null());
  }
  // One line for the missing extension (whatever its functions), one for
  // the missing function.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("com.missing"), std::string::npos);
  EXPECT_NE(log.lines[1].find("nope"), std::string::npos);

  // A failing function answers null; the failure is written as an error.
  EXPECT_TRUE(known->call("boom", Json::array()).is_null());
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_NE(log.lines[2].find("broken"), std::string::npos);
}
