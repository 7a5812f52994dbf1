/*
 * Shows nine cells and explains the one that is tapped. applyData turns an answer into the
 * fragment array and greys the cells from it; tapCell later reads the same array to write its text
 * into txt_tip. cellGrey and tip keep no state of their own and read the filters and the text back
 * from the display objects.
 */
#include "card/view/fragment/FragmentView.h"

#include <array>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/fragment/FragmentClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/FontUtil.h"
#include "platform/core/Value.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::fragment {

using config::LanConfig;
using platform::Json;

namespace {

// Red, green and blue each become a third of their sum; alpha stays.
void setGrey(platform::DisplayObject& cell, bool grey) {
  // Clearing the filters is also what makes cellGrey report false.
  if (!grey) return cell.setFilters({});
  constexpr double t = 0.33;
  const std::array<double, 20> m = {t, t, t, 0, 0, t, t, t, 0, 0, t, t, t, 0, 0, 0, 0, 0, 1, 0};
  cell.setFilters({std::make_shared<platform::ColorMatrixFilter>(m)});
}

}  // namespace

FragmentView::FragmentView() {
  setName("FragmentView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::FragmentClips::fragmentUI());
  // Cell names count from 1 while the fragment array counts from 0, hence the n - 1 used below.
  for (int n = 1; n <= kCells; ++n)
    if (auto* cell = ui_->getChildByName("cell" + std::to_string(n)))
      cell->addEventListener(
          platform::MouseEvent::CLICK, [this, n](platform::Event&) { tapCell(n); }, false, 0, this);
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("close"); }, false, 0, this);
}

FragmentView::~FragmentView() = default;

void FragmentView::applyData(const Json& answer) {
  const Json& data = platform::member(answer, "data");
  std::array<std::optional<FragmentVo>, kCells> cells;
  // The first entry for a cell wins and a cell out of range is ignored. An entry that is not an
  // object still gives the cell a default record.
  auto take = [&](size_t cell, const Json& entry) {
    if (cell >= cells.size() || cells[cell]) return;
    FragmentVo vo;
    if (entry.is_object()) vo.fill(entry);
    cells[cell] = vo;
  };
  if (data.is_array()) {
    for (size_t i = 0; i < data.size() && i < cells.size(); ++i) take(i, data[i]);
  } else if (data.is_object()) {
    for (const auto& [key, entry] : data.items()) {
      // Key "3" gives n = 3 and so index 2; keys outside 1 to 9 are dropped.
      const int n = platform::toInt32(Json(key));
      if (n >= 1 && n <= kCells) take(size_t(n - 1), entry);
    }
  }
  // Every cell from this answer: one without an entry shows grey.
  fragment = cells;
  for (int n = 1; n <= kCells; ++n)
    if (auto* cell = ui_->getChildByName("cell" + std::to_string(n)))
      setGrey(*cell, !(fragment[size_t(n - 1)] && fragment[size_t(n - 1)]->num > 0));
}

bool FragmentView::cellGrey(int n) const {
  // A number out of range or a missing cell reads as not grey.
  auto* cell = n >= 1 && n <= kCells ? ui_->getChildByName("cell" + std::to_string(n)) : nullptr;
  return cell && !cell->filters().empty();
}

void FragmentView::tapCell(int n) {
  if (n < 1 || n > kCells) return;
  const std::optional<FragmentVo>& vo = fragment[size_t(n - 1)];
  std::string text;
  // Types 1 to 3 have a text key each: type 2 with num 0 takes getFragmentWay2 and fills in the id
  // and the ungotFragment text.
  if (vo && vo->type >= 1 && vo->type <= 3) {
    const std::string status = _(vo->num > 0 ? "gotFragment" : "ungotFragment");
    text = LanConfig::replace(_("getFragmentWay" + std::to_string(vo->type)), vo->id, status);
  } else {
    // A cell the board has no word for.
    text = _("fragmentNoWay");
  }
  auto* field = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_tip"));
  if (!field) return;
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, LanConfig::FONT_MB);
}

std::string FragmentView::tip() const {
  auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_tip"));
  return t ? t->text() : std::string();
}

}  // namespace card::fragment
