#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Value.h"

namespace card::fight {

// Whom an action aims at, as the record gives it: one id (a text, which
// code 1022 reads as a side mark), or a list whose entries are ids or lists
// of ids. Only what the playback reads is kept: the list's entries that are
// texts or lists, and the texts inside those lists; anything else aims at
// nobody. A record holds thousands of actions, and most aim at one id or
// none: that one is kept in place, without an allocation (ids are short and
// stay inside their texts); longer lists take one.
class ActionTarget {
 public:
  enum class Kind : uint8_t { None, Text, List };

  Kind kind() const { return kind_; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isList() const { return kind_ == Kind::List; }
  // Kind::Text: the text.
  const std::string& text() const { return id_; }
  // Kind::List: the entries, in order; an entry is an id or a group of ids.
  size_t size() const { return inPlace_ ? inPlace_ : entries_.size(); }
  bool isGroup(size_t i) const { return !inPlace_ && entries_[i].isGroup; }
  const std::string& id(size_t i) const { return inPlace_ ? id_ : entries_[i].id; }
  const std::vector<std::string>& group(size_t i) const;

  // From a value of any parser; only texts are ids.
  void assign(const platform::ValueView& v);
  // The same, built step by step by a reader that walks its parser's
  // values itself: none, a text, or a list of ids and groups of ids.
  void setNone();
  void setText(std::string_view text);
  void setList();
  void addId(std::string_view id);
  // A new group entry; its ids are pushed onto the returned list.
  std::vector<std::string>& addGroup();
  // What is kept, as a value: the text, the list of ids and id lists, or null.
  platform::Json toJson() const;
  bool operator==(const ActionTarget& o) const;

 private:
  struct Entry {
    std::string id;
    std::vector<std::string> group;
    bool isGroup = false;
  };
  Entry& addEntry();

  Kind kind_ = Kind::None;
  // Whether the list's one entry, a plain id, stands in id_ (0 or 1); 0
  // when the list is in entries_ (or empty).
  uint8_t inPlace_ = 0;
  std::string id_;
  std::vector<Entry> entries_;
};

}  // namespace card::fight
