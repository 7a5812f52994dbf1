#pragma once
#include <cstdint>
#include <fstream>
#include <set>
#include <string>

namespace platform {

class DisplayObject;
class TextField;

// The texts a run shows, for checks over the whole run rather than its
// screenshots alone (a script's textlog line): each text field as the
// renderer draws it, and the stage as it stands while a headless run holds
// its clock for an answer. A window shows the stage meanwhile (the update
// screen's progress while static data comes in), where a headless run
// draws no frame. Each is written as a line of JSON like a dump's node of
// the field, once per distinct line.
class TextLog {
 public:
  // Starts the log in path, emptied; false when it cannot be written.
  bool open(const std::string& path);
  bool isOpen() const { return out_.is_open(); }
  // A field being drawn; left out unless it and its ancestors are visible.
  void note(const TextField& field);
  // Every visible text field under root, when a text field changed what
  // it draws since the last look.
  void look(const DisplayObject& root);

 private:
  void walk(const DisplayObject& o);

  std::ofstream out_;
  std::set<std::string> seen_;
  uint64_t lookedAt_ = UINT64_MAX;
};

}  // namespace platform
