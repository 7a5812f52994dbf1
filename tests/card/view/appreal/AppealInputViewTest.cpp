/*
 * Checks a text panel in its two uses: as an input whose height follows the typed text but never
 * drops below a minimum, and as a read-only display of a conversation. The panel reacts to the
 * field's CHANGE event, so the tests set a text and then send that event themselves. The field can
 * also be taken out, which ends the panel's hold on it.
 */
#include <gtest/gtest.h>

#include "card/view/appreal/AppealInputView.h"
#include "platform/display/TextField.h"
#include "support/Harness.h"

namespace {

using card::appeal::AppealInputView;

class AppealInputViewTest : public testsupport::VirtualTest {
 protected:
  static void type(platform::TextField& f, int lines) {
    std::string text = "line 0";
    for (int i = 1; i < lines; ++i) text += "\nline " + std::to_string(i);
    f.setText(text);
    // The resizing hangs on this event, so the text alone is not enough for the tests that expect
    // growth.
    f.dispatchEvent(platform::Event(platform::Event::CHANGE));
  }
};

TEST_F(AppealInputViewTest, ThePanelGrowsWithItsTextUntilItsFieldIsTakenOut) {
  AppealInputView* panel = stage().addNew<AppealInputView>();
  platform::TextField* field = panel->field();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->name(), "txt_inputContainer");
  EXPECT_EQ(field->type(), platform::TextFieldType::Input);
  EXPECT_DOUBLE_EQ(panel->height(), AppealInputView::kHeight);
  type(*field, 3);
  EXPECT_DOUBLE_EQ(panel->height(), AppealInputView::kHeight) << "a short text keeps the panel's size";
  type(*field, 40);
  EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + AppealInputView::kTextMargin);
  EXPECT_DOUBLE_EQ(panel->height(), field->height());

  // Taken out, the field is the caller's: the panel no longer follows it.
  const double before = panel->height();
  // Ownership passes to the caller here, so the raw pointer from above stays valid for as long as
  // the taken field lives.
  std::unique_ptr<platform::TextField> taken = panel->takeField();
  ASSERT_EQ(taken.get(), field);
  EXPECT_EQ(taken->parent(), nullptr);
  EXPECT_EQ(panel->field(), nullptr);
  EXPECT_TRUE(taken->background()) << "away from its panel the field keeps the panel's colour";
  type(*taken, 80);
  EXPECT_DOUBLE_EQ(panel->height(), before);
  EXPECT_EQ(panel->takeField(), nullptr);
  panel->showContent("<b>nothing</b>");  // no field: nothing to show, nothing breaks
}

TEST_F(AppealInputViewTest, AConversationIsReadOnlyMarkupAsTallAsItsText) {
  AppealInputView* panel = stage().addNew<AppealInputView>();
  panel->showContent("<b>Service</b>: hello<br>Me: hi<script>x()</script>");
  platform::TextField* field = panel->field();
  // The b tags vanish and br becomes a line break, while the script tag is not markup to the field
  // and stays as plain text.
  EXPECT_EQ(field->text(), "Service: hello\nMe: hi<script>x()</script>");
  EXPECT_EQ(field->type(), platform::TextFieldType::Dynamic);
  EXPECT_FALSE(field->selectable());
  EXPECT_FALSE(field->mouseEnabled());
  EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + AppealInputView::kTextMargin);
  EXPECT_LT(panel->height(), AppealInputView::kHeight) << "two lines make a short panel";
  // Edits no longer resize it: it is display text now.
  const double h0 = panel->height();
  field->dispatchEvent(platform::Event(platform::Event::CHANGE));
  EXPECT_DOUBLE_EQ(panel->height(), h0);
}

}  // namespace
