/*
 * Fills in the second deck lesson, which starts at step 0 without a level-up banner. Presenting
 * the card opens its popup and lays three clips over it on the main clip. Closing the popup lets
 * the guide messages continue and removes the clips; disposing of the lesson removes them too. The
 * main clip owns them, and clips_ holds weak references, so an entry may already be null when it
 * is cleaned up.
 */
#include "card/controller/guide/NewCardGuideTwo.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/controller/guide/LessonSupport.h"
#include "card/controller/guide/NewFightGuideThree.h"
#include "card/factory/VoFactory.h"
#include "card/res/guide/GuideClips.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::guide {

namespace {
constexpr const char* kCard = "10";
}  // namespace

NewCardGuideTwo::NewCardGuideTwo()
    : DeckLesson(Plan{4,
                      kCard,
                      {lesson::playerLine("sortCardGuideTwo1"),
                       lesson::characterLine("2", "1_0", "美狄丝", "sortCardGuideTwo2")},
                      lesson::characterLine("2", "1_0", "美狄丝", "NewCardGuideTwo8"),
                      122, 123, 124, 125},
                 guideIsActive) {}

NewCardGuideTwo::~NewCardGuideTwo() { removeClips(); }

// The step starts only when mark 4 is due and the map is made; a missing map is asked for first.
bool NewCardGuideTwo::checkGuide(int) {
  return lesson::test(4, guideIsActive, [this] { guide(0); });
}

// Without a main clip the card is still set and the popup listened to, but nothing is shown and
// clips_ stays untouched.
void NewCardGuideTwo::presentCard() {
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(std::any(factory::VoFactory::getInstance().getCardVo(kCard)));
  listenToPopup();
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  if (!main) return;
  card::ItemSkillView::addTo(*main);
  // Clears the clips of an earlier call, which would otherwise stay beneath the new ones.
  removeClips();
  std::unique_ptr<platform::MovieClip> name = res::GuideClips::guideSkillName();
  name->setPosition(306, 388);
  std::unique_ptr<platform::Sprite> hint = res::GuideClips::guideSkillAlert();
  hint->setPosition(453, 385);
  // The hint is shown even when it has no such text field; it then keeps the text it was made
  // with.
  if (auto* field = dynamic_cast<platform::TextField*>(hint->getChildByName("txt_desc"))) {
    const std::string text = lesson::text("guideDwarfSkillDesc");
    field->setText(text);
    util::FontUtil::setEmbeddedFons(field, text, config::LanConfig::FONT_MB);
  }
  std::unique_ptr<platform::MovieClip> desc = res::GuideClips::guideSkillDesc();
  desc->setPosition(420, 65);
  // addChild takes ownership and returns the raw pointer that is watched here. The order of adding
  // is the drawing order, so the last clip lies on top.
  clips_.emplace_back(main->addChild(std::move(name)));
  clips_.emplace_back(main->addChild(std::move(hint)));
  clips_.emplace_back(main->addChild(std::move(desc)));
}

// Movie clips are stopped before they leave. A null or parentless entry is skipped, and the rest
// are released later through the runtime, so one that is still sending an event is not destroyed
// under it. Clearing the list makes a second call do nothing.
void NewCardGuideTwo::removeClips() {
  for (auto& ref : clips_) {
    platform::DisplayObject* clip = ref.get();
    if (auto* mc = dynamic_cast<platform::MovieClip*>(clip)) mc->stop();
    if (!clip || !clip->parent()) continue;
    std::unique_ptr<platform::DisplayObject> owned = clip->parent()->removeChild(clip);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
  clips_.clear();
}

void NewCardGuideTwo::popupClosed() {
  GuideMessageController::getInstance().alertContinue();
  removeClips();
}

void NewCardGuideTwo::testNextLesson() { NewFightGuideThree::getInstance().checkGuide(); }

// The clips lie on the main clip and not in the lesson's sheet, so they are removed here before
// the base cleans up.
void NewCardGuideTwo::dispose() {
  removeClips();
  DeckLesson::dispose();
}

}  // namespace card::guide
