#include "card/controller/local/LocalController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/StaticDataReader.h"
#include "card/factory/VoFactory.h"
#include "card/view/update/UpdateView.h"
#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "ria/utils/loader/FileEvent.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/loader/MutiFileLoader.h"
#include "ria/utils/loader/MutiFileParam.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::local {

using config::UrlConfig;
using factory::StaticTable;
using factory::VoFactory;
using platform::Json;

namespace {

constexpr const char* kLog = "static";
constexpr const char* kCdnUrlPath = "login.php?do=cdnurl";
constexpr const char* kPictureRoot = "public/swf/";

// The size folders and file prefixes of the four card pictures.
constexpr std::pair<const char*, const char*> kCardSizes[] = {
    {"110_110", "img_photoCard_"},
    {"110_170", "img_minCard_"},
    {"225_322", "img_middleCard_"},
    {"370_570", "img_maxCard_"},
};

const std::string& pathOf(StaticTable table) {
  switch (table) {
    case StaticTable::Cards:
      return UrlConfig::GetAllCard_URL;
    case StaticTable::Runes:
      return UrlConfig::GetAllRune_URL;
    case StaticTable::Skills:
      return UrlConfig::GetAllSkill_URL;
    case StaticTable::Maps:
      break;
  }
  return UrlConfig::GET_ALL_STAGE_DATA_URL;
}

LocalController::Screens defaultScreens() {
  LocalController::Screens s;
  s.topLayer = []() -> platform::DisplayObjectContainer* {
    platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
    return main ? main->stage() : nullptr;
  };
  s.openUpdateScreen = [](const std::string& text) {
    platform::DisplayObjectContainer* top = LocalController::screens().topLayer();
    if (!top) {
      platform::Log::warn(kLog, "no layer to show the update screen on");
      return;
    }
    auto screen = std::make_unique<update::UpdateView>();
    screen->setData(update::UpdateView::TYPE_DATA_UPDATE, text);
    LocalController::getInstance().view = top->addChild(std::move(screen));
  };
  s.setUpdatePercent = [](int percent) {
    if (auto* screen = LocalController::getInstance().view.get()) screen->setPercent(percent);
  };
  s.closeUpdateScreen = [] {
    auto& self = LocalController::getInstance();
    update::UpdateView* screen = self.view.get();
    self.view.reset();
    if (!screen) return;
    screen->dispose();
    if (auto* parent = screen->parent()) {
      std::shared_ptr<platform::DisplayObject> gone = parent->removeChild(screen);
      // Kept to the end of the frame, in case the screen is inside an
      // event of its own.
      if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(gone));
    }
  };
  s.showNotice = [](const std::string& text, std::function<void()> tapped) {
    dialog::DialogController::getInstance().showInfo(
        text, std::nullopt,
        [tapped = std::move(tapped)](const std::string&) {
          if (tapped) tapped();
        },
        LocalController::screens().topLayer());
  };
  s.showTip = [](const std::string& text) {
    dialog::DialogController::getInstance().showInfo(text, std::nullopt, nullptr,
                                                     LocalController::screens().topLayer());
  };
  s.showLogin = [](bool autoLogin) {
    platform::Log::info(kLog, std::string("open the login") + (autoLogin ? "" : " without signing in again"));
  };
  s.isInstalledPicture = [](const std::string& path) {
    return platform::Assets::instance().resolveFile(path).has_value();
  };
  return s;
}

// An answer as the request layer reads it; a text that is not UTF-8 is
// written with replacement characters rather than failing.
std::string textOf(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A map id read as a whole number; none for an id that is no number.
std::optional<int64_t> wholeNumber(const std::string& id) {
  double d = 0;
  if (id.empty() || !platform::parseNumber(id, d) || !std::isfinite(d)) return std::nullopt;
  return static_cast<int64_t>(std::trunc(d));
}

}  // namespace

LocalController::Screens& LocalController::screens() {
  static Screens s = defaultScreens();
  return s;
}

void LocalController::resetScreens() { screens() = defaultScreens(); }

LocalController::LocalController() = default;

LocalController::~LocalController() = default;

bool LocalController::InitLocaleStaticData() {
  if (updateLock) return true;
  ria::FileCache& cache = ria::FileCache::getInstance();
  for (StaticTable table : factory::kStaticTables) {
    const char* file = factory::cacheFileName(table);
    // Each file is read once into the buffer the parser reads, and let go
    // before the next: only one file's text is ever held beside the tables.
    auto text = cache.readPadded(file, factory::StaticDataReader::padding());
    if (!text) {
      platform::Log::info(kLog, std::string("no cached file ") + file);
      return false;
    }
    auto built = VoFactory::initFromPadded(table, text->data.get(), text->size);
    if (!built.ok()) {
      platform::Log::warn(kLog, std::string(file) + ": " + built.error());
      return false;
    }
  }
  return true;
}

void LocalController::updateLocaleStaticData(const std::string& newVersion, std::function<void()> done) {
  if (updateLock) return;
  callback = std::move(done);
  updateLock = true;
  newVersion_ = newVersion;
  saveVersion.clear();
  failed_ = false;
  staged_ = factory::StaticData();
  answers_ = {};
  if (!screenShown_) {
    screens().openUpdateScreen(_("Server_update"));
    screenShown_ = true;
  }
  progress_ = 1;
  showProgress(progress_);

  // The content root may change with this answer; the download does not
  // wait for it.
  ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + kCdnUrlPath, [](const Json& answer) {
    const Json& cdn = platform::member(platform::member(answer, "data"), "cdnurl");
    if (cdn.is_null()) return;
    // The same check as every answer's root gets in the answer filter.
    if (std::string why; !UrlConfig::setContentRoot(platform::toText(cdn), why))
      platform::Log::warn(kLog, "content-server root ignored: " + why);
  });

  pending_ = static_cast<int>(std::size(factory::kStaticTables));
  platform::WeakRef<LocalController> self(this);
  for (StaticTable table : factory::kStaticTables) {
    std::string url = UrlConfig::HTTPROOT + pathOf(table);
    // The answer's text is read straight into records; what the request
    // layer's parser would make of it goes to the answer filter and back
    // here without the records, so the filter still sees every answer.
    ria::HttpLoader::httpData(
        url,
        [self, table, url](const std::string& text) {
          if (self) self->tableText(table, url, text);
        },
        Json(),
        [self, table, url](const std::string& error) {
          if (!self) return;
          ria::HttpLoader::answerJson(url, textOf(ria::HttpLoader::errorAnswer(error)), [self, table](const Json& a) {
            if (self) self->tableAnswered(table, a, nullptr, nullptr);
          });
        },
        platform::HttpMethod::Post);
  }
}

void LocalController::tableText(StaticTable table, const std::string& url, const std::string& text) {
  factory::StaticData read;
  Json envelope;
  auto records = factory::StaticDataReader::read(table, text, read, &envelope);
  platform::WeakRef<LocalController> self(this);
  if (!records.ok()) {
    // The request layer makes its error answer of a text that does not
    // read, and logs it; one that it reads after all still fails here.
    platform::Log::warn(kLog, records.error());
    ria::HttpLoader::answerJson(url, text, [self, table](const Json& answer) {
      if (self) self->tableAnswered(table, answer, nullptr, nullptr);
    });
    return;
  }
  std::string kept = text;
  ria::HttpLoader::answerJson(url, textOf(envelope), [self, table, &read, &kept](const Json& answer) {
    if (self) self->tableAnswered(table, answer, &read, &kept);
  });
}

void LocalController::tableAnswered(StaticTable table, const Json& answer, factory::StaticData* read,
                                    std::string* text) {
  if (pending_ <= 0) return;
  progress_ += 2;
  showProgress(progress_);
  // A success answer whose list is missing or no list fails like an error
  // answer: it must not leave the download waiting under the update
  // screen for an end that never comes.
  if (platform::toNumber(platform::member(answer, "status")) != 1) {
    failed_ = true;
    platform::Log::warn(kLog, std::string("the ") + factory::tableName(table) +
                                  " request failed: " + platform::toText(platform::member(answer, "message")));
  } else if (!read || !text) {
    failed_ = true;
    platform::Log::warn(kLog, std::string("the ") + factory::tableName(table) + " answer does not read");
  } else {
    if (table == StaticTable::Cards) staged_.version = std::move(read->version);
    read->version.reset();
    staged_.take(std::move(*read));
    // The text as it came, for its file.
    answers_[static_cast<size_t>(table)] = std::move(*text);
  }
  if (--pending_ == 0) tablesDone();
}

void LocalController::tablesDone() {
  if (failed_) {
    fail();
    return;
  }
  // Only now, with all four read, do the files and tables change: a failed
  // download leaves the old data whole rather than old and new mixed.
  std::string version = staged_.version.value_or(newVersion_);
  bool written = writeFiles();
  VoFactory::getInstance().apply(std::move(staged_));
  staged_ = factory::StaticData();
  // A file that could not be written keeps the old data on the device; an
  // empty version makes the next version check download again.
  saveVersion = written ? version : std::string();
  progress_ = 10;
  showProgress(progress_);
  gatherPictures();
}

bool LocalController::writeFiles() {
  bool all = true;
  for (StaticTable table : factory::kStaticTables) {
    auto& answer = answers_[static_cast<size_t>(table)];
    platform::Bytes bytes = platform::toBytes(*answer);
    answer.reset();
    auto saved = ria::FileCache::getInstance().save(factory::cacheFileName(table), bytes);
    if (!saved.ok()) {
      all = false;
      platform::Log::error(kLog,
                           std::string("could not write ") + factory::cacheFileName(table) + ": " + saved.error());
    }
  }
  return all;
}

void LocalController::gatherPictures() {
  auto queue = std::make_unique<ria::MutiFileLoader>();
  localNames_.clear();
  addCardImages(*queue);
  std::vector<std::pair<int64_t, std::string>> maps;
  for (const auto& [id, map] : VoFactory::getInstance().mapVoDictionary) {
    auto n = wholeNumber(id);
    if (n && *n <= PREFETCH_LAST_MAP) maps.emplace_back(*n, id);
  }
  std::sort(maps.begin(), maps.end());
  for (const auto& [n, id] : maps) loadServerStageImage(*queue, id);
  for (const auto& [n, id] : maps) loadServerDialogueImage(*queue, id);
  if (queue->getAllFileLoader().empty()) {
    finish();
    return;
  }

  queue_ = std::move(queue);
  ria::MutiFileLoader& q = *queue_;
  platform::WeakRef<LocalController> self(this);
  q.addEventListener(ria::FileEvent::FILE, [self, &q](platform::Event& e) {
    auto* file = e.as<ria::FileEvent>();
    if (self && file && file->file) self->pictureLoaded(q, file->file->fileId);
  });
  q.addEventListener(platform::ErrorEvent::IO_ERROR, [](platform::Event& e) {
    // A picture the content server lacks is fetched again when a screen
    // first shows it. It must not empty the version to store: every later
    // answer would then start the whole download again, and fail on the
    // same picture again.
    auto* error = e.as<platform::ErrorEvent>();
    platform::Log::warn(kLog, "picture not loaded: " + (error ? error->text : std::string()));
  });
  q.addEventListener(platform::ErrorEvent::SECURITY_ERROR, [self](platform::Event&) {
    if (self) screens().showTip(self->_("local_con_imgsecurity"));
  });
  q.addEventListener(platform::ProgressEvent::PROGRESS, [self](platform::Event& e) {
    auto* p = e.as<platform::ProgressEvent>();
    if (!self || !p) return;
    double share = static_cast<double>(p->bytesLoaded) / ria::MutiFileLoader::PROGRESS_TOTAL;
    self->showProgress(static_cast<int>(std::ceil(share * 80)) + 10);
  });
  q.addEventListener(platform::Event::COMPLETE, [self](platform::Event&) {
    if (self) self->finish();
  });
  q.thread = PICTURE_LOADS;
  q.load();
}

void LocalController::addCardImages(ria::MutiFileLoader& queue) {
  const auto& cards = VoFactory::getInstance().cardVoDictionary;
  for (int32_t id : PREFETCH_CARDS) {
    if (!cards.count(std::to_string(id))) continue;
    for (const auto& [folder, prefix] : kCardSizes) {
      std::string file = prefix + std::to_string(id) + ".jpg";
      addPicture(queue, "card_" + file, "card/" + std::string(folder) + "/" + file, 1);
    }
  }
}

bool LocalController::loadServerStageImage(ria::MutiFileLoader& queue, const std::string& mapId) {
  auto map = VoFactory::getInstance().getMapVo(mapId);
  if (!map) return false;
  const std::string& lang = UrlConfig::language;
  bool added = false;
  added |= addPicture(queue, "mapbg_" + mapId + ".jpg", "map/" + mapId + ".jpg", 2);
  added |= addPicture(queue, "mapname_" + mapId + ".png", "map/" + lang + "/map/" + mapId + ".png", 1);
  for (const auto& stage : map->MapStageDetails) {
    if (!stage) continue;
    std::string file = mapId + "_" + std::to_string(int64_t{stage->Rank} + 1) + ".png";
    added |= addPicture(queue, "stagename_" + file, "map/" + lang + "/stage/" + file, 1);
  }
  return added;
}

bool LocalController::loadServerDialogueImage(ria::MutiFileLoader& queue, const std::string& mapId) {
  auto map = VoFactory::getInstance().getMapVo(mapId);
  if (!map) return false;
  bool added = false;
  auto portraits = [&](const std::shared_ptr<const stage::StoryLines>& story) {
    if (!story) return;
    const Json lines = story->lines();
    if (!lines.is_array()) return;
    for (const Json& line : lines) {
      const Json& icon = platform::member(line, "Icon");
      if (icon.is_null()) continue;
      std::string name = platform::toText(icon);
      if (name.empty()) continue;
      // The player's own lines show the male or the female portrait.
      std::vector<std::string> names;
      if (platform::toText(platform::member(line, "NPC")) == "player_name") {
        names = {"m_" + name, "f_" + name};
      } else {
        names = {name};
      }
      for (const std::string& n : names) added |= addPicture(queue, "story_" + n + ".png", "story/" + n + ".png", 1);
    }
  };
  for (const auto& stage : map->MapStageDetails) {
    if (!stage) continue;
    portraits(stage->Dialogue);
    portraits(stage->DialogueAfter);
  }
  return added;
}

// A picture is fetched once, and only when neither the installed pictures
// nor the file cache hold it.
bool LocalController::addPicture(ria::MutiFileLoader& queue, const std::string& fileId, const std::string& path,
                                 int32_t rate) {
  if (queue.getFile(fileId)) return false;
  if (screens().isInstalledPicture(path) || ria::FileCache::getInstance().exists(path)) return false;
  queue.addFile(fileId, UrlConfig::CDNROOT + kPictureRoot + path, std::nullopt, rate, true);
  localNames_[fileId] = path;
  return true;
}

void LocalController::pictureLoaded(ria::MutiFileLoader& queue, const std::string& fileId) {
  ria::MutiFileParam* entry = queue.getFile(fileId);
  auto name = localNames_.find(fileId);
  if (!entry || !entry->picture || name == localNames_.end()) return;
  // Saved raw, so that a later read needs no decoder; the queue's copy is
  // let go at once, as pictures arrive by the dozen.
  if (!ria::FileCache::getInstance().savePicture(name->second, *entry->picture)) {
    platform::Log::warn(kLog, "picture not saved: " + name->second);
  }
  entry->picture.reset();
}

void LocalController::finish() {
  updateLock = false;
  ria::ShareObjManager::getInstance().saveHttpVersion(saveVersion);
  closeScreen();
  // The queue may be the one announcing this end: it goes once the
  // announcement is over.
  if (queue_) {
    if (auto* rt = platform::Runtime::currentOrNull()) {
      rt->releaseLater(std::shared_ptr<ria::MutiFileLoader>(std::move(queue_)));
    } else {
      queue_.reset();
    }
  }
  localNames_.clear();
  auto done = std::move(callback);
  callback = nullptr;
  if (done) done();
}

// One of the four tables failed: the player hears of it, and the tap ends
// the download and goes back to the login. The files, the tables and the
// stored version stay as they were; the callback is never called.
void LocalController::fail() {
  staged_ = factory::StaticData();
  answers_ = {};
  callback = nullptr;
  platform::WeakRef<LocalController> self(this);
  screens().showNotice(_("http_io"), [self] {
    if (!self) return;
    self->updateLock = false;
    self->saveVersion.clear();
    self->closeScreen();
    ria::ShareObjManager::getInstance().clearUserLoginInfo();
    screens().showLogin(true);
  });
}

void LocalController::showProgress(int percent) { screens().setUpdatePercent(percent); }

void LocalController::closeScreen() {
  if (!screenShown_) return;
  screenShown_ = false;
  screens().closeUpdateScreen();
}

}  // namespace card::local
