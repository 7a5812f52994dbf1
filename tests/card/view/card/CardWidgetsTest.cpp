/*
 * Exercises the pool that hands out card and rune widgets by record and size, and the look of what
 * it hands out. getItem passes ownership to the test as a unique_ptr and collectItem takes it
 * back, so a later request with a matching kind and size can yield the same object. Several tests
 * keep a raw pointer across that round trip to recognise a reused widget, then check that nothing
 * of the former record is left on it. Other tests read child text fields, bitmaps and drawing
 * order to check frames, digits, locks, skills and photo parts. Card backs go through a separate
 * pair of calls.
 */
#include <algorithm>

#include "CardWidgetFixture.h"
#include "card/resource/BitmapResource.h"
#include "card/view/card/CardContrary.h"
#include "card/view/card/CardMax.h"
#include "card/view/card/CardMiddle.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/CardSmall.h"
#include "card/view/card/RuneMax.h"
#include "card/view/card/RuneMiddle.h"
#include "card/view/card/RunePhoto.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace cardwidget_test {
namespace {

using namespace card::card;
using card::resource::BitmapResource;

// Downcasts without taking ownership, so the pointer is good only while the unique_ptr lives. A
// wrong type is reported with the widget's real class name, or "none" for an empty pointer, but
// EXPECT does not stop the test and null is still returned.
template <class W>
W* as(const std::unique_ptr<ItemBase>& w) {
  auto* p = dynamic_cast<W*>(w.get());
  EXPECT_NE(p, nullptr) << (w ? w->className() : "none");
  return p;
}

std::string text(const platform::DisplayObjectContainer& c, const std::string& name) {
  auto* t = dynamic_cast<platform::TextField*>(c.findByName(name));
  return t ? t->text() : "<none>";
}

// Keeps the order of the rows as given, which lets the tests compare both the set of skills and
// their order.
std::vector<std::string> skillNames(const std::vector<platform::Sprite*>& rows) {
  std::vector<std::string> out;
  for (auto* r : rows) out.push_back(text(*r, "txt_skillName"));
  return out;
}

TEST_F(CardWidgetTest, EachSizeIsItsClassAndThePhotoSizesShareOrSplitTheirPools) {
  auto c = card(1);
  auto r = rune(1);
  // These widgets are temporaries, destroyed at the end of each statement and not collected. The
  // pools therefore hold none of them when the identity checks below begin.
  EXPECT_STREQ(pool().getItem(c, ItemManager::SMALL)->className(), "CardSmall");
  EXPECT_STREQ(pool().getItem(c, ItemManager::MIDDLE)->className(), "CardMiddle");
  EXPECT_STREQ(pool().getItem(c, ItemManager::MAX)->className(), "CardMax");
  EXPECT_STREQ(pool().getItem(r, ItemManager::SMALL)->className(), "RuneSmall");
  EXPECT_STREQ(pool().getItem(r, ItemManager::MIDDLE)->className(), "RuneMiddle");
  EXPECT_STREQ(pool().getItem(r, ItemManager::MAX)->className(), "RuneMax");
  // An unknown size and a value that is neither card nor rune both yield an empty pointer, with no
  // exception.
  EXPECT_EQ(pool().getItem(c, 5), nullptr);
  EXPECT_EQ(pool().getItem(std::any(42), ItemManager::SMALL), nullptr);

  // Photo cards: PHOTO_NO is made and kept as PHOTO.
  auto photo = pool().getItem(c, ItemManager::PHOTO_NO);
  ASSERT_NE(as<CardPhoto>(photo), nullptr);
  EXPECT_EQ(photo->sizeType, ItemManager::PHOTO);
  // The raw address is taken before the move empties the unique_ptr. Equal addresses afterwards
  // show that the same widget came back.
  ItemBase* raw = photo.get();
  pool().collectItem(std::move(photo), ItemManager::PHOTO_NO);
  EXPECT_EQ(pool().getItem(c, ItemManager::PHOTO).get(), raw);

  // Photo runes: two separate pools.
  auto second = pool().getItem(r, ItemManager::PHOTO_NO);
  ItemBase* secondRaw = second.get();
  pool().collectItem(std::move(second), ItemManager::PHOTO_NO);
  auto first = pool().getItem(r, ItemManager::PHOTO);
  // The collected widget is still alive in its own pool, so a new one cannot have its address.
  // Different addresses therefore show that PHOTO did not draw from the PHOTO_NO pool.
  EXPECT_NE(first.get(), secondRaw);
  EXPECT_EQ(pool().getItem(r, ItemManager::PHOTO_NO).get(), secondRaw);
}

// A pooled widget shows exactly the new card: its stars, level, frame and
// name colour, its lock mark and chip overlay; the stars of the old card are
// back in the pool.
TEST_F(CardWidgetTest, AReusedWidgetShowsExactlyTheNewCard) {
  // Each size goes through the same round: a richly marked card first, then a plain one on the
  // same widget. The order matters, since leftovers can only show when the second card has fewer
  // parts than the first.
  for (int size : {ItemManager::SMALL, ItemManager::MIDDLE, ItemManager::MAX, ItemManager::PHOTO}) {
    SCOPED_TRACE(size);
    auto gold = card(4, Json{{"Level", 12}, {"Evolution", 1}, {"Lock", 1}, {"IsChip", 1}});
    auto w = pool().getItem(gold, size);
    auto* base = dynamic_cast<CardBase*>(w.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->stars().size(), 5u);
    EXPECT_NE(base->chipOverlay(), nullptr);
    // Compares pointers: the widget holds the very record it was given, so later changes to that
    // record are visible through it.
    EXPECT_EQ(base->cardVo(), gold);
    // Counted while the widget still holds its five stars, so the rise of exactly 5 after
    // collecting it comes from those stars.
    const size_t idleBefore = pool().idleStars();
    ItemBase* raw = w.get();
    pool().collectItem(std::move(w), size);
    EXPECT_EQ(pool().idleStars(), idleBefore + 5);

    auto plain = card(2, Json{{"Level", 7}});
    auto again = pool().getItem(plain, size);
    // Fatal on purpose: the checks after it say something about reuse only when this is the same
    // object as before.
    ASSERT_EQ(again.get(), raw);
    base = dynamic_cast<CardBase*>(again.get());
    EXPECT_EQ(base->stars().size(), 2u);
    EXPECT_EQ(base->numChildren(), raw->numChildren()) << "no stray parts";
    EXPECT_EQ(base->chipOverlay(), nullptr);
    // Only the small size is checked for level, attack and health as text fields; the middle size
    // shows its figures as digit bitmaps, checked further down.
    if (size == ItemManager::SMALL) {
      EXPECT_EQ(text(*base, "txt_level"), "Lv.7");
      // Level 7 is beyond the record's two-entry tables: the last figures.
      EXPECT_EQ(text(*base, "txt_atk"), "21");
      EXPECT_EQ(text(*base, "txt_hp"), "210");
      EXPECT_EQ(base->frame()->bitmapData(), BitmapResource::getSmallCardFrame(2));
    }
    if (auto* middle = dynamic_cast<CardMiddle*>(base)) {
      EXPECT_EQ(middle->lockMark()->bitmapData(), nullptr);
      EXPECT_EQ(middle->levelTens()->bitmapData(), nullptr) << "level 7 is one digit";
      // Numbers are split into one bitmap per digit. Level 7 fills only the units place, while
      // cost 10 gives a 1 in the tens and a 0 in the units, so a zero in the units is still drawn.
      EXPECT_EQ(middle->levelUnits()->bitmapData(), BitmapResource::getGoldScaleNum(7));
      EXPECT_EQ(middle->costTens()->bitmapData(), BitmapResource::getGoldScaleNum(1)) << "cost 10";
      EXPECT_EQ(middle->costUnits()->bitmapData(), BitmapResource::getGoldScaleNum(0));
      auto* name = dynamic_cast<platform::TextField*>(middle->findByName("txt_name"));
      EXPECT_EQ(name->textColor(), 0xFFFFFFu);
      EXPECT_EQ(middle->frame()->bitmapData(), BitmapResource::getMiddleCardFrame(2));
    }
    // Hands the widget back before the next size is tried.
    pool().collectItem(std::move(again), size);
  }
}

TEST_F(CardWidgetTest, EvolvedCardsTakeTheEvolvedFrameAndTheLightBlueName) {
  auto w = pool().getItem(card(4, Json{{"Level", 12}, {"Evolution", 1}, {"Lock", 1}}), ItemManager::MIDDLE);
  auto* middle = as<CardMiddle>(w);
  auto* name = dynamic_cast<platform::TextField*>(middle->findByName("txt_name"));
  EXPECT_EQ(name->textColor(), 0x57D9FFu);
  // Card 4 without evolution would take getMiddleCardFrame(4), so the evolved copy must show some
  // other bitmap. Level 12 splits into the digits 1 and 2.
  EXPECT_NE(middle->frame()->bitmapData(), BitmapResource::getMiddleCardFrame(4));
  EXPECT_EQ(middle->levelTens()->bitmapData(), BitmapResource::getGoldScaleNum(1));
  EXPECT_EQ(middle->levelUnits()->bitmapData(), BitmapResource::getGoldScaleNum(2));
  EXPECT_EQ(middle->lockMark()->bitmapData(), BitmapResource::getEditLock());
  // Changes the record behind the widget and then calls showLock, which redraws the mark from the
  // current Lock value: 1 shows the lock bitmap and 0 clears it.
  middle->cardVo()->Lock = 0;
  middle->showLock();
  EXPECT_EQ(middle->lockMark()->bitmapData(), nullptr);

  auto boss = pool().getItem(card(5), ItemManager::SMALL);
  // The frame expected for card 5 is the one registered under 100, not one under its card id.
  EXPECT_EQ(as<CardSmall>(boss)->frame()->bitmapData(), BitmapResource::getSmallCardFrame(100));
}

TEST_F(CardWidgetTest, LargeWidgetsListSkillsTopDownForCardsAndBottomUpForRunes) {
  // Level 12, evolved: Skill, LockSkill1, LockSkill2 (999 unknown, skipped).
  auto w = pool().getItem(card(4, Json{{"Level", 12}, {"Evolution", 1}}), ItemManager::MAX);
  EXPECT_EQ(skillNames(as<CardMax>(w)->skillRows()), (std::vector<std::string>{"Burn", "Guard", "Heal"}));
  pool().collectItem(std::move(w), ItemManager::MAX);
  // The widget that listed three skills was collected just before, so rows left over from card 4
  // would appear next to "Burn" here.
  auto again = pool().getItem(card(1), ItemManager::MAX);
  EXPECT_EQ(skillNames(as<CardMax>(again)->skillRows()), (std::vector<std::string>{"Burn"}));

  // Level 3: LockSkill4 "63_64_999"; the first skill on the lowest row.
  auto r = pool().getItem(rune(1, Json{{"Level", 3}}), ItemManager::MAX);
  auto* max = as<RuneMax>(r);
  EXPECT_EQ(skillNames(max->skillRows()), (std::vector<std::string>{"Blaze", "Gust"}));
  EXPECT_EQ(max->levelDigit()->bitmapData(), BitmapResource::getGoldNum(3));
}

TEST_F(CardWidgetTest, PhotoWidgetsFramesWaitBadgeAndSlotFrames) {
  auto w = pool().getItem(card(3), ItemManager::PHOTO);
  auto* photo = as<CardPhoto>(w);
  EXPECT_TRUE(photo->timeShown());
  // After this call the frame bitmap is set and the picture sits at x 3, inside the frame's edge.
  photo->setFrame(2, 1);
  EXPECT_EQ(photo->frame()->bitmapData(), BitmapResource::getPhotoCardFrame());
  // A higher child index is drawn later, so this means that the frame covers the edge of the
  // picture.
  EXPECT_GT(photo->getChildIndex(photo->frame()), photo->getChildIndex(photo->picture())) << "frame over picture";
  EXPECT_EQ(photo->picture()->x(), 3);
  photo->hideTime();
  EXPECT_FALSE(photo->timeShown());
  // Repeating the call must not move the frame beneath the picture, as a plain swap of the two
  // children would.
  photo->setFrame(2, 1);
  EXPECT_GT(photo->getChildIndex(photo->frame()), photo->getChildIndex(photo->picture())) << "a second call keeps it";
  pool().collectItem(std::move(w), ItemManager::PHOTO);
  // The badge was hidden before the widget was collected. Reuse has to bring it back, or one
  // hidden badge would carry over to later cards.
  auto again = pool().getItem(card(1), ItemManager::PHOTO);
  EXPECT_TRUE(as<CardPhoto>(again)->timeShown()) << "the next picture shows the badge";

  auto r = pool().getItem(rune(2), ItemManager::PHOTO);
  auto* runePhoto = as<RunePhoto>(r);
  EXPECT_EQ(runePhoto->stars().size(), 4u);
  runePhoto->setContainer(BitmapResource::getFrameUnlock(), 16, 12);
  EXPECT_NE(runePhoto->slotFrame(), nullptr);
  EXPECT_EQ(runePhoto->picture()->x(), 16);
  // A null bitmap is a valid argument here. After it the four stars are gone, so the widget no
  // longer shows the rune's rating.
  runePhoto->setContainer(nullptr, 3, 3);
  EXPECT_EQ(runePhoto->stars().size(), 0u);
}

TEST_F(CardWidgetTest, CardBacksHaveTheirOwnPool) {
  auto back = pool().getContrary();
  // The back carries an arbitrary value, here the int 7, and returns it through getData. The scale
  // of 0.5 is set so that the check after reuse has something to reset.
  back->setCardVo(std::any(7), 0.5, 0.5);
  EXPECT_EQ(std::any_cast<int>(back->getData()), 7);
  CardContrary* raw = back.get();
  pool().collectContrary(std::move(back));
  auto again = pool().getContrary();
  EXPECT_EQ(again.get(), raw);
  // The half scale from the first use must not survive the trip through the pool.
  EXPECT_EQ(again->scaleX(), 1);
}

}  // namespace
}  // namespace cardwidget_test
