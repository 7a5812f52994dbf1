/*
 * Turns the JSON answers of the microblog service into user and status records, and holds the
 * tables that tie each JSON key to a member. A record is built in two passes: fromJson first lets
 * the field table fill the flat members, then builds the nested records itself. Users and statuses
 * can contain each other, so the two fromJson functions call one another and pass a depth that
 * grows by one at each step. That depth is what ends the recursion, so a new nested record has to
 * pass it on too.
 */
#include "card/model/social/microblog/MicroBlogRecords.h"

#include <nlohmann/json.hpp>

#include "card/model/social/microblog/MicroBlog.h"
#include "platform/core/Value.h"

namespace card::social::microblog {

using platform::Json;

namespace {

// The service's unsigned counts read as the runtime's uint(): wrapped into
// 32 bits.
template <class R>
ria::Field<R> unsignedField(const char* key, uint32_t R::*member) {
  // Going through a signed 32-bit value means a negative number wraps instead of failing: -1 is
  // stored as 4294967295.
  return ria::Field<R>(key, [member](R& r, const Json& v) { r.*member = static_cast<uint32_t>(platform::toInt32(v)); },
                       [member](const R& r, Json& out) { out = r.*member; });
}

// "Tue May 31 17:46:55 +0800 2011" is stored as 1306835215000. Text in another form leaves the
// member empty, and an empty member is written as null. A set one is written as the number of
// milliseconds, not as the service's text.
template <class R>
ria::Field<R> dateField(const char* key, std::optional<double> R::*member) {
  return ria::Field<R>(
      key, [member](R& r, const Json& v) { r.*member = resolveDate(platform::toText(v)); },
      [member](const R& r, Json& out) { out = (r.*member) ? Json(*(r.*member)) : Json(); });
}

// Nested records are filled after the table, where the depth is known.
template <class R>
ria::Field<R> nestedField(const char* key) {
  // The reader is handed only the record and the value, not the depth, so it does nothing and
  // leaves the work to fromJson.
  return ria::Field<R>(key, [](R&, const Json&) {});
}

}  // namespace

// ---- MicroBlogUser ----

const ria::FieldTable<MicroBlogUser>& MicroBlogUser::fields() {
  using U = MicroBlogUser;
  // Built once, on the first call, and shared by every later one. Keys are the service's spelling,
  // which often differs from the member's name.
  static const ria::FieldTable<U> table{
      ria::Field<U>("id", &U::id),
      ria::Field<U>("screen_name", &U::screenName),
      ria::Field<U>("name", &U::name),
      unsignedField<U>("province", &U::province),
      unsignedField<U>("city", &U::city),
      RIA_FIELD(U, location),
      RIA_FIELD(U, description),
      RIA_FIELD(U, url),
      ria::Field<U>("profile_image_url", &U::profileImageUrl),
      RIA_FIELD(U, domain),
      RIA_FIELD(U, gender),
      unsignedField<U>("followers_count", &U::followersCount),
      unsignedField<U>("friends_count", &U::friendsCount),
      unsignedField<U>("statuses_count", &U::statusesCount),
      unsignedField<U>("favourites_count", &U::favouritesCount),
      dateField<U>("created_at", &U::createdAt),
      RIA_FIELD(U, following),
      ria::Field<U>("allow_all_act_msg", &U::allowAllActMsg),
      ria::Field<U>("geo_enabled", &U::geoEnabled),
      RIA_FIELD(U, verified),
      ria::Field<U>("allow_all_comment", &U::allowAllComment),
      ria::Field<U>("avatar_large", &U::avatarLarge),
      ria::Field<U>("verified_reason", &U::verifiedReason),
      ria::Field<U>("follow_me", &U::followMe),
      unsignedField<U>("online_status", &U::onlineStatus),
      unsignedField<U>("bi_followers_count", &U::biFollowersCount),
      nestedField<U>("status"),
  };
  return table;
}

// Gives null for anything but a JSON object, so callers must check the result.
std::shared_ptr<MicroBlogUser> MicroBlogUser::fromJson(const Json& obj, int depth) {
  if (!obj.is_object()) return nullptr;
  auto user = std::make_shared<MicroBlogUser>();
  fields().fill(*user, obj);
  const Json& status = platform::member(obj, "status");
  const Json& text = platform::member(status, "text");
  // A status counts only if it has non-empty text: {"id": 5} alone builds no record.
  if (depth < MicroBlogStatus::kMaxDepth && !text.is_null() && !platform::toText(text).empty())
    user->status = MicroBlogStatus::fromJson(status, depth + 1);
  return user;
}

// ---- MicroBlogStatus ----

const ria::FieldTable<MicroBlogStatus>& MicroBlogStatus::fields() {
  using S = MicroBlogStatus;
  // An "annotations" value that is not an array is read as an empty array, and a "geo" value that
  // is not an object as null, so readers of these members meet one shape.
  static const ria::FieldTable<S> table{
      RIA_FIELD(S, idstr),
      dateField<S>("created_at", &S::createdAt),
      RIA_FIELD(S, id),
      RIA_FIELD(S, text),
      RIA_FIELD(S, source),
      ria::Field<S>("favorited", &S::isFavorited),
      ria::Field<S>("truncated", &S::isTruncated),
      ria::Field<S>("in_reply_to_status_id", &S::inReplyToStatusID),
      ria::Field<S>("in_reply_to_user_id", &S::inReplyToUserID),
      ria::Field<S>("in_reply_to_screen_name", &S::inReplyToScreenName),
      RIA_FIELD(S, mid),
      ria::Field<S>("bmiddle_pic", &S::bmiddlePicUrl),
      ria::Field<S>("original_pic", &S::originalPicUrl),
      ria::Field<S>("thumbnail_pic", &S::thumbPicUrl),
      unsignedField<S>("reposts_count", &S::repostsCount),
      unsignedField<S>("comments_count", &S::commentsCount),
      ria::Field<S>("annotations", [](S& s, const Json& v) { s.annotations = v.is_array() ? v : Json::array(); },
                    [](const S& s, Json& out) { out = s.annotations; }),
      ria::Field<S>("geo", [](S& s, const Json& v) { s.geo = v.is_object() ? v : Json(); },
                    [](const S& s, Json& out) { out = s.geo; }),
      nestedField<S>("user"),
      nestedField<S>("retweeted_status"),
  };
  return table;
}

// Null for anything but a JSON object. A status at depth kMaxDepth - 1 still gets its user and
// repost, but those sit at kMaxDepth and get no nested records of their own.
std::shared_ptr<MicroBlogStatus> MicroBlogStatus::fromJson(const Json& obj, int depth) {
  if (!obj.is_object()) return nullptr;
  auto status = std::make_shared<MicroBlogStatus>();
  fields().fill(*status, obj);
  // Checked after the fill, so a status at the limit still has its flat fields.
  if (depth >= kMaxDepth) return status;
  status->user = MicroBlogUser::fromJson(platform::member(obj, "user"), depth + 1);
  const Json& repost = platform::member(obj, "retweeted_status");
  // Unlike a user's latest status, a repost is kept even when it has no text.
  if (repost.is_object()) status->repost = fromJson(repost, depth + 1);
  return status;
}

}  // namespace card::social::microblog
