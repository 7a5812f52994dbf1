#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Bitmap;
class BitmapData;
class Stage;
class TextField;
}  // namespace platform

namespace card::stage {
class StageVo;
}

namespace card::story {

// A short conversation at the bottom of the screen: a text box across the
// screen, the speaker's portrait on the left or the right behind it and the
// speaker's name plate above it. Each entry is typed one character per frame
// (update) in pages of two lines; a tap (run) completes the page being typed
// or, once it is complete, turns to the next page, the next entry, or ends
// the conversation: the owner's callback runs and the panel hides. Shown
// with show(), the panel takes every tap on the stage until it ends.
//
// Entries are plain keyed records: Orientations (1 left, 2 right), Icon
// ("K_N"; K 0 is the player's own portrait N by sex, "custom" the picture
// the owner puts in), NPC ("player_name" is the player's nickname) and
// Dialogue, markup of the text box's whitelist whose colour spans
// (<font color="#RRGGBB">) survive into the typed text.
class DialogPanel : public platform::Sprite {
 public:
  static constexpr const char* EVENT_NEXT_DIALOG = "event_next_dialog";
  static constexpr int SIDE_LEFT = 1;
  static constexpr int SIDE_RIGHT = 2;
  static constexpr double kPortraitWidth = 437;
  static constexpr double kPortraitHeight = 632;

  struct ColourSpan {
    uint32_t colour = 0;
    int first = 0;
    int last = -1;
  };
  struct Entry {
    platform::Json entry;
    std::u32string plain;
    std::vector<ColourSpan> spans;
    std::vector<int> pageEnds;
  };

  DialogPanel();
  ~DialogPanel() override;
  const char* className() const override { return "DialogPanel"; }

  // Where the panel lives while it is off the display (its owner's slot);
  // show() moves it from there onto the main clip and hide() back.
  void setHome(std::unique_ptr<DialogPanel>* home) { home_ = home; }

  // A list of at least one entry; the stage, when given, becomes the mark
  // of the story at its end.
  void setDialogs(const platform::Json& entries, std::function<void()> callback, stage::StageVo* stage = nullptr);
  void show();
  void run();
  void update();
  void guideRun();
  void nextLine();
  void nextDialog();
  void hide();
  platform::Bitmap* getHeadIcon(int n) const;
  void setTalkerName(const std::string& name, int side);
  void setHead(const std::string& icon, int side);
  void setChatContent(const std::u32string& text);
  // The colour spans of the markup, over its plain text. A colour that is
  // not six hex digits leaves its span out.
  static std::vector<ColourSpan> parseHtmlFlag(const std::string& html);
  // The plain text of the markup, as the text box reads it.
  static std::u32string plainText(const std::string& html);
  void dispose();

  bool isShow = false;
  bool pause = false;
  std::vector<Entry> dialogArray;
  std::string step;
  int dialogIdx = 0;
  int lineIdx = 0;
  int charIdx = 0;

  platform::TextField* chat() const { return chat_; }
  // The picture key a portrait was fetched by, for each side ("" none).
  const std::string& headKey(int side) const { return side == SIDE_LEFT ? leftKey_ : rightKey_; }

 private:
  const Entry* current() const;
  int pageStart() const;
  int pageEnd() const;
  void computePages(Entry& e);
  void setTextFont(const std::u32string& text);
  void showEntryHead();
  void releaseStage();

  std::unique_ptr<DialogPanel>* home_ = nullptr;
  platform::Sprite* clip_ = nullptr;
  platform::Sprite* content_ = nullptr;
  platform::TextField* chat_ = nullptr;
  platform::Sprite* leftPlate_ = nullptr;
  platform::Sprite* rightPlate_ = nullptr;
  platform::Bitmap* leftHead_ = nullptr;
  platform::Bitmap* rightHead_ = nullptr;
  std::string leftKey_;
  std::string rightKey_;
  std::map<std::string, std::shared_ptr<platform::BitmapData>> cache_;
  std::function<void()> callback_;
  stage::StageVo* stage_ = nullptr;
  bool completing_ = false;
  platform::WeakRef<platform::EventDispatcher> tapStage_;
  platform::ListenerId tapId_ = 0;
};

}  // namespace card::story
