#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::social::microblog {

class MicroBlogStatus;

// A user of the microblog service, filled from the service's user object.
class MicroBlogUser {
 public:
  static const ria::FieldTable<MicroBlogUser>& fields();
  // A user from the service's object; none for anything but an object.
  static std::shared_ptr<MicroBlogUser> fromJson(const platform::Json& obj, int depth = 0);

  int64_t id = 0;
  std::string screenName;
  std::string name;
  uint32_t province = 0;
  uint32_t city = 0;
  std::string location;
  std::string description;
  std::string url;
  std::string profileImageUrl;
  std::string domain;
  std::string gender;
  uint32_t followersCount = 0;
  uint32_t friendsCount = 0;
  uint32_t statusesCount = 0;
  uint32_t favouritesCount = 0;
  // Milliseconds since 1970; none when the service's date did not read.
  std::optional<double> createdAt;
  bool following = false;
  bool allowAllActMsg = false;
  bool geoEnabled = false;
  bool verified = false;
  bool allowAllComment = false;
  std::string avatarLarge;
  std::string verifiedReason;
  bool followMe = false;
  uint32_t onlineStatus = 0;
  uint32_t biFollowersCount = 0;
  // The user's latest status, when the object carries one with a text.
  std::shared_ptr<MicroBlogStatus> status;
};

// A status (a post) of the microblog service.
class MicroBlogStatus {
 public:
  static const ria::FieldTable<MicroBlogStatus>& fields();
  static std::shared_ptr<MicroBlogStatus> fromJson(const platform::Json& obj, int depth = 0);

  // Statuses and users nest (a repost holds its original, a user its last
  // status): deeper than this the rest is left out.
  static constexpr int kMaxDepth = 8;

  std::string idstr;
  std::optional<double> createdAt;
  int64_t id = 0;
  std::string text;
  std::string source;
  bool isFavorited = false;
  bool isTruncated = false;
  int64_t inReplyToStatusID = 0;
  int64_t inReplyToUserID = 0;
  std::string inReplyToScreenName;
  std::string mid;
  std::string bmiddlePicUrl;
  std::string originalPicUrl;
  std::string thumbPicUrl;
  uint32_t repostsCount = 0;
  uint32_t commentsCount = 0;
  platform::Json annotations;
  platform::Json geo;
  std::shared_ptr<MicroBlogUser> user;
  // The status this one reposts, when it is one.
  std::shared_ptr<MicroBlogStatus> repost;
};

}  // namespace card::social::microblog
