/*
 * Checks an e-mail address and a password typed twice, then hands both to the controller through
 * callMethod. Each view has a single CLICK listener on itself and traces a tap back to a button
 * name, so the buttons carry no listeners of their own. Text fields are looked up by name at every
 * use and not kept as members, so the child names in the clips must match the strings here. The
 * confirmation view shares the same helpers.
 */
#include "card/view/user/PassportBindView.h"

#include <regex>

#include "card/config/LanConfig.h"
#include "card/res/user/PpBindMc.h"
#include "card/util/FontUtil.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::user {

namespace {
// Gives null when nothing has that name and also when the part found is not a text field.
platform::TextField* field(platform::DisplayObjectContainer* root, const char* name) {
  return dynamic_cast<platform::TextField*>(root->findByName(name));
}

// Sets text and font together, because the font call is given the new text; a tip that changes
// later goes through here again.
void setText(platform::TextField* t, const std::string& text) {
  if (!t) return;
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, config::LanConfig::FONT_MB);
}

// The target of a tap may be a part inside a button, so the search climbs through the parents
// until a button name turns up.
std::string tappedButton(const platform::Event& e) {
  for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o; o = o->parent())
    if (o->name() == "btn_back" || o->name() == "btn_bind") return o->name();
  return "";
}
}  // namespace

bool PassportBindView::isMailAddress(const std::string& text) {
  static const std::regex rule("^[A-Za-z0-9._\\-]+@[A-Za-z0-9_\\-]+(.[A-Za-z0-9_\\-])+");
  return std::regex_search(text, rule);
}

PassportBindView::PassportBindView() {
  setName("PassportBindView");
  auto* clip = addNew<PpBindMc>();
  for (const char* name : {"txt_mail", "txt_password1", "txt_password2"}) field(clip, name)->setText("");
  field(clip, "txt_password1")->setDisplayAsPassword(true);
  field(clip, "txt_password2")->setDisplayAsPassword(true);
  setText(field(clip, "txt_tip"), _("ppbind_tip_award"));
  setText(field(clip, "txt_tip_mail"), _("ppbind_tip_email"));
  setText(field(clip, "txt_tip_pwd1"), _("ppbind_tip_pwd"));
  setText(field(clip, "txt_tip_pwd2"), _("ppbind_tip_pwd"));
  for (const char* name : {"txt_tip_mail", "txt_tip_pwd1", "txt_tip_pwd2"}) field(clip, name)->setVisible(false);
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onTap(e); }, false, 0, this);
}

void PassportBindView::dispose() { removeListenersOf(this); }

void PassportBindView::onTap(platform::Event& e) {
  const std::string button = tappedButton(e);
  if (button == "btn_back") {
    // The listeners go first, so no further tap is answered once the controller hears of the
    // closing.
    dispose();
    callMethod("bindclose");
  } else if (button == "btn_bind") {
    bind();
  }
}

void PassportBindView::bind() {
  platform::TextField* mailTip = field(this, "txt_tip_mail");
  platform::TextField* pwdTip1 = field(this, "txt_tip_pwd1");
  platform::TextField* pwdTip2 = field(this, "txt_tip_pwd2");
  // Clears the tips of the previous try, so that a corrected field does not keep its old
  // complaint.
  for (auto* t : {mailTip, pwdTip1, pwdTip2}) t->setVisible(false);
  const std::string mail = field(this, "txt_mail")->text();
  const std::string password = field(this, "txt_password1")->text();
  if (!isMailAddress(mail)) {
    mailTip->setVisible(true);
    return;
  }
  if (password.empty()) {
    setText(pwdTip1, _("ppbind_tip_pwd_em"));
    pwdTip1->setVisible(true);
    return;
  }
  if (field(this, "txt_password2")->text() != password) {
    // The first tip serves two messages. An earlier try may have left the empty-password text in
    // it, so the usual text is put back before it is shown.
    setText(pwdTip1, _("ppbind_tip_pwd"));
    pwdTip1->setVisible(true);
    pwdTip2->setVisible(true);
    return;
  }
  callMethod("bind", mail, password);
}

PassportBindOkView::PassportBindOkView(const std::string& mail, const std::string& password) {
  setName("PassportBindOkView");
  auto* clip = addNew<PpBindOkMc>();
  platform::TextField* tip = field(clip, "txt_tip");
  std::string text = _("ppbind_tip_bindok");
  // The message carries "$0" where the font name belongs. Only the first one is replaced, and a
  // message without it is used unchanged.
  if (auto at = text.find("$0"); at != std::string::npos) text.replace(at, 2, config::LanConfig::FONT_MB);
  tip->setHtmlText(text);
  setText(field(clip, "txt_mail"), mail);
  // The password is never shown in the clear: the player typed it twice
  // a moment ago.
  platform::TextField* pwd = field(clip, "txt_password1");
  pwd->setDisplayAsPassword(true);
  pwd->setText(password);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (tappedButton(e) != "btn_back") return;
        dispose();
        callMethod("bindokclose");
      },
      false, 0, this);
}

void PassportBindOkView::dispose() { removeListenersOf(this); }

}  // namespace card::user
