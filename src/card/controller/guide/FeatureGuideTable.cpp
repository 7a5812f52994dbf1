/*
 * Keeps a set of callbacks for each tutorial kind and passes the profile model's questions on to
 * them. An empty callback or a kind outside the table answers false or does nothing.
 */
#include "card/controller/guide/FeatureGuideTable.h"

#include <array>

namespace card::guide {

namespace {

struct Entry {
  FeatureGuideTable::Due due;
  FeatureGuideTable::Start start;
  FeatureGuideTable::Running running;
};

// The kind's number is the index, so 0 to 3 have an entry and 4 is ignored: a further kind needs a
// larger table.
constexpr size_t kKinds = 4;

std::array<Entry, kKinds>& table() {
  static std::array<Entry, kKinds> entries;
  return entries;
}

Entry* entryOf(FeatureGuideTable::Kind kind) {
  const auto i = static_cast<size_t>(kind);
  return i < kKinds ? &table()[i] : nullptr;
}

}  // namespace

void FeatureGuideTable::set(Kind kind, Due due, Start start, Running running) {
  // Registering a kind again replaces all three callbacks, so leaving out running clears the
  // earlier one.
  if (Entry* e = entryOf(kind)) *e = Entry{std::move(due), std::move(start), std::move(running)};
}

bool FeatureGuideTable::due(Kind kind, int level) {
  Entry* e = entryOf(kind);
  return e && e->due && e->due(level);
}

void FeatureGuideTable::start(Kind kind, int step) {
  if (Entry* e = entryOf(kind); e && e->start) e->start(step);
}

bool FeatureGuideTable::running(Kind kind) {
  Entry* e = entryOf(kind);
  return e && e->running && e->running();
}

void FeatureGuideTable::fill(user::UserInfo::Hooks& profile) {
  profile.featureGuide = &FeatureGuideTable::due;
  profile.startFeatureGuide = &FeatureGuideTable::start;
}

}  // namespace card::guide
