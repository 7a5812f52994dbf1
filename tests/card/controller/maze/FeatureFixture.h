/*
 * Gives feature tests a stage with one main clip, the English texts and reset shared state, plus
 * helpers that script a server and read or tap what is on screen. SetUp hands the language
 * function to controllers and views and makes the main clip the place where dialogs appear. A test
 * then acts, lets frames run through waitFor, and reads the display tree with dialogs, find and
 * text. TearDown takes the same state down again, network first, then the clip, then the
 * singletons, so that the next test starts anew.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/factory/VoFactory.h"
#include "card/model/user/UserInfo.h"
#include "card/util/FontUtil.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/dialog/TipView.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/view/ViewComponent.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace featuretest {

using Json = platform::Json;

// One php path of a scripted server answered by the request's "do" value
// (a plain success for the rest), with the requests of each value listed.
// Declare it before the server it serves, so that it outlives the server's
// thread.
class DoAnswers {
 public:
  explicit DoAnswers(std::string path) : path_(std::move(path)) {}
  // The handler keeps a pointer to this object, so the object must stay at its address for as long
  // as the server may answer.
  void serve(testsupport::FakeHttpServer& server) {
    server_ = &server;
    server.answerWith(path_, [this](const testsupport::FakeHttpServer::Request& r) {
      // Runs on the server's thread while the test may be calling answer(), hence the lock around
      // the map.
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = answers_.find(r.param("do"));
      return testsupport::FakeHttpServer::Answer::json(it == answers_.end() ? R"({"status":1,"data":{}})"
                                                                            : it->second);
    });
  }
  // The answer to requests of that "do" value from now on.
  void answer(const std::string& doValue, const std::string& json) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[doValue] = json;
  }
  std::vector<testsupport::FakeHttpServer::Request> sent(const std::string& doValue) const {
    std::vector<testsupport::FakeHttpServer::Request> out;
    // Before serve() there is no server to ask, so the list is empty instead of a null access.
    if (!server_) return out;
    for (const auto& r : server_->requestsTo(path_))
      if (r.param("do") == doValue) out.push_back(r);
    return out;
  }

 private:
  // Not owned; it is set by serve() and must still be alive whenever sent() is called.
  testsupport::FakeHttpServer* server_ = nullptr;
  std::string path_;
  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
};

class FeatureTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    // An empty string from loadEdition counts as success; any other text fails the test and is
    // printed.
    ASSERT_EQ(card::config::LanConfig::loadEdition("EN"), "");
    ria::BaseController::setLanFunction(card::config::LanConfig::get);
    ria::ViewComponent::setLanFunction(card::config::LanConfig::get);
    card::config::UrlConfig::reset();
    // The stage holds the sprite and this class keeps a plain pointer, which is why TearDown
    // removes the child and then clears the pointer.
    main = stage().addNew<platform::Sprite>();
    main->setName("mainMc");
    card::dialog::DialogController::setMainClipSource([this] { return main; });
    card::dialog::DataLoading::setRes({}, &stage());
    ria::HttpLoader::release();
    card::error::ErrorController::install();
  }
  void TearDown() override {
    // Loaders and the shared client go first, and a frame runs while the main clip still stands,
    // so whatever that frame delivers still finds its clip.
    ria::HttpLoader::release();
    platform::HttpClient::releaseShared();
    h.frame();
    // The source captures this fixture, so it is cleared before the clip is removed and the
    // fixture ends.
    card::dialog::DialogController::setMainClipSource(nullptr);
    stage().removeChild(main);
    main = nullptr;
    h.frame();
    card::dialog::DataLoading::resetForTests();
    card::util::FontUtil::resetForTests();
    // The singletons go after the display objects; destroying them drops whatever a test left in
    // their fields.
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    ria::BaseController::setLanFunction(nullptr);
    ria::ViewComponent::setLanFunction(nullptr);
    card::config::UrlConfig::reset();
  }
  // Runs step once per frame, as the application's frame loop runs the
  // feature controllers.
  void everyFrame(std::function<void()> step) {
    // The listener hangs on the main clip and lasts no longer than it does. Anything the step
    // captures must live until TearDown.
    main->addEventListener(platform::Event::ENTER_FRAME, [step = std::move(step)](platform::Event&) { step(); });
  }
  void profile(const Json& values) { card::user::UserInfo::getInstance().userInfoVo.fill(values); }
  // The default world's cards, runes and skills as the static data.
  static void loadDefaultStaticData() {
    // Emptied first, so that the three tables hold what the default world's files bring and
    // nothing from an earlier load.
    card::factory::VoFactory::resetForTests();
    for (auto [file, init] : std::vector<std::pair<const char*, platform::ErrorOr<size_t> (*)(const Json&)>>{
             {"card.GetAllCard.json", &card::factory::VoFactory::initCard},
             {"rune.GetAllRune.json", &card::factory::VoFactory::initRune},
             {"card.GetAllSkill.json", &card::factory::VoFactory::initSkill}}) {
      std::ifstream in(testsupport::fixturePath(std::string("world/default/game/") + file));
      std::stringstream text;
      text << in.rdbuf();
      ASSERT_TRUE(init(Json::parse(text.str())).ok()) << file;
    }
  }
  card::user::UserInfoVo& vo() { return card::user::UserInfo::getInstance().userInfoVo; }
  // The limit counts real milliseconds, 30 seconds by default; the result is false when the
  // condition has not come true by then.
  bool waitFor(const std::function<bool()>& pred, double realMs = 30000) { return h.runUntil(pred, realMs); }

  // The texts of the dialogs on the main clip, oldest first.
  std::vector<std::string> dialogs() const {
    std::vector<std::string> out;
    for (int i = 0; main && i < main->numChildren(); ++i) {
      auto* c = dynamic_cast<platform::DisplayObjectContainer*>(main->getChildAt(i));
      // A child that is no container gives a null pointer above, and casting null gives null
      // again, so such children are skipped here without a check of their own.
      if (!dynamic_cast<card::dialog::InfoView*>(c) && !dynamic_cast<card::dialog::TipView*>(c)) continue;
      std::string all;
      collect(c, all);
      out.push_back(all);
    }
    return out;
  }
  bool dialogShows(const std::string& text) const {
    for (const std::string& d : dialogs())
      if (d.find(text) != std::string::npos) return true;
    return false;
  }
  // Walks the tree depth first and ends each text with a bar, so fields "A" and "B" give "A|B|". A
  // search for one text therefore can't match across two fields by accident.
  static void collect(const platform::DisplayObject* o, std::string& out) {
    if (auto* t = dynamic_cast<const platform::TextField*>(o)) out += t->text() + "|";
    if (auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(o))
      for (int i = 0; i < c->numChildren(); ++i) collect(c->getChildAt(i), out);
  }
  // Depth first, first match wins. Name and type must both fit: a child with the name but another
  // type doesn't end the search, and its own children are still looked through.
  template <class T>
  static T* find(platform::DisplayObjectContainer* in, const std::string& name) {
    if (!in) return nullptr;
    for (int i = 0; i < in->numChildren(); ++i) {
      platform::DisplayObject* c = in->getChildAt(i);
      if (c->name() == name)
        if (auto* t = dynamic_cast<T*>(c)) return t;
      if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(c))
        if (T* t = find<T>(cc, name)) return t;
    }
    return nullptr;
  }
  static std::string text(platform::DisplayObjectContainer* in, const std::string& name) {
    auto* t = find<platform::TextField>(in, name);
    // The marker keeps a missing field apart from one that is there but empty.
    return t ? t->text() : "<none>";
  }
  // A tap on a named child, by a real pointer event at its centre.
  void tapName(platform::DisplayObjectContainer* in, const std::string& name) {
    platform::DisplayObject* o = find<platform::DisplayObject>(in, name);
    ASSERT_NE(o, nullptr) << name;
    // Bounds are taken in stage coordinates, as the tap needs them: a child at x 100 and 40 wide
    // is tapped at x 120, wherever its parents sit.
    const platform::Rectangle r = o->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  }

  // Writes what the stage shows into the folder CARD_SCREENSHOT_DIR names,
  // when it names one (the README's screenshots come from here).
  void screenshot(const std::string& name) {
    if (const char* folder = std::getenv("CARD_SCREENSHOT_DIR")) {
      // Without the variable not even this frame runs, so a test's timing differs slightly when
      // pictures are being taken.
      h.frame();
      stage().writePng(std::string(folder) + "/" + name);
    }
  }

  platform::Sprite* main = nullptr;
};

}  // namespace featuretest
