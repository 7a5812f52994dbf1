/*
 * Builds and reads back an action's target, switching between two storage forms. A list starts
 * empty, holds a lone plain id in id_, and moves to entries_ once a second entry or a group
 * arrives. Code outside the builders goes through size, isGroup, id and group, which hide the
 * form.
 */
#include "card/vo/fight/ActionTarget.h"

#include <nlohmann/json.hpp>

namespace card::fight {

const std::vector<std::string>& ActionTarget::group(size_t i) const {
  // The getter returns a reference, so the in-place form needs an empty list that outlives the
  // call.
  static const std::vector<std::string> none;
  return inPlace_ ? none : entries_[i].group;
}

ActionTarget::Entry& ActionTarget::addEntry() {
  // Leaving the in-place form: the id so far becomes an entry.
  if (inPlace_) {
    // Room for the moved id and the new entry, so that this step allocates the vector once.
    entries_.reserve(2);
    entries_.push_back({std::move(id_), {}, false});
    inPlace_ = 0;
  }
  return entries_.emplace_back();
}

void ActionTarget::addId(std::string_view id) {
  // Adding "a" then "b": "a" goes to id_, then "b" makes addEntry move "a" to entries_[0] and
  // lands in entries_[1].
  if (entries_.empty() && !inPlace_) {
    id_ = id;
    inPlace_ = 1;
    return;
  }
  addEntry().id = id;
}

void ActionTarget::setNone() {
  kind_ = Kind::None;
  inPlace_ = 0;
  id_.clear();
  entries_.clear();
}

void ActionTarget::setText(std::string_view text) {
  setNone();
  kind_ = Kind::Text;
  id_ = text;
}

void ActionTarget::setList() {
  setNone();
  kind_ = Kind::List;
}

std::vector<std::string>& ActionTarget::addGroup() {
  Entry& e = addEntry();
  e.isGroup = true;
  // The reference holds only until the next entry is added, which may move the entries.
  return e.group;
}

void ActionTarget::assign(const platform::ValueView& v) {
  if (v.isText()) return setText(v.asText());
  if (!v.isList()) return setNone();
  setList();
  v.forEachElement([this](const platform::ValueView& element) {
    if (element.isText()) {
      addId(element.asText());
    } else if (element.isList()) {
      std::vector<std::string>& group = addGroup();
      element.forEachElement([&group](const platform::ValueView& id) {
        if (id.isText()) group.emplace_back(id.asText());
      });
    }
  });
}

platform::Json ActionTarget::toJson() const {
  if (kind_ == Kind::Text) return platform::Json(text());
  if (kind_ == Kind::None) return platform::Json();
  platform::Json out = platform::Json::array();
  for (size_t i = 0; i < size(); ++i) {
    if (!isGroup(i)) {
      out.push_back(id(i));
      continue;
    }
    platform::Json ids = platform::Json::array();
    for (const std::string& one : group(i)) ids.push_back(one);
    out.push_back(std::move(ids));
  }
  return out;
}

bool ActionTarget::operator==(const ActionTarget& o) const {
  if (kind_ != o.kind_ || size() != o.size()) return false;
  if (kind_ == Kind::Text) return text() == o.text();
  for (size_t i = 0; i < size(); ++i)
    if (isGroup(i) != o.isGroup(i) || id(i) != o.id(i) || group(i) != o.group(i)) return false;
  return true;
}

}  // namespace card::fight
