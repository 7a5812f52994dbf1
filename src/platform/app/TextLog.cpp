/*
 * Writes text fields as JSON lines to a file. Fields arrive singly through note, or through look,
 * which walks a tree and hands note what it finds. Both share one set of written lines, so a field
 * met both ways with the same dump is logged once. Without an open file both do nothing.
 */
#include "platform/app/TextLog.h"

#include <nlohmann/json.hpp>

#include "platform/app/DisplayDump.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace platform {

bool TextLog::open(const std::string& path) {
  if (out_.is_open()) out_.close();
  seen_.clear();
  // Makes the first look after opening walk the tree even if no text has changed since.
  lookedAt_ = UINT64_MAX;
  out_.open(path, std::ios::binary | std::ios::trunc);
  return out_.is_open();
}

void TextLog::note(const TextField& field) {
  if (!out_.is_open() || !isReallyVisible(field)) return;
  std::string line = dumpDisplayTree(field).dump();
  if (!seen_.insert(line).second) return;
  out_ << line << '\n';
  out_.flush();
}

void TextLog::look(const DisplayObject& root) {
  if (!out_.is_open() || TextField::changesInProcess() == lookedAt_) return;
  walk(root);
  // Laying a field out to measure it may count as a change: the look ends
  // with what it caused.
  lookedAt_ = TextField::changesInProcess();
}

void TextLog::walk(const DisplayObject& o) {
  // A hidden object hides its whole subtree, so the descent stops here.
  if (!o.visible()) return;
  if (auto* field = dynamic_cast<const TextField*>(&o)) note(*field);
  if (!o.isContainer()) return;
  auto& c = static_cast<const DisplayObjectContainer&>(o);
  for (int i = 0; i < c.numChildren(); ++i) walk(*c.getChildAt(i));
}

}  // namespace platform
