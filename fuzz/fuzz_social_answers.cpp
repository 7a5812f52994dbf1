// Arbitrary friend and microblog answers through what the client reads of
// them: the friend records of a list, the microblog's status and user
// records, the service's date form and the text encoders: no crash, no
// hang, a record per array entry, reposts nested only so deep, and
// encoding keeps only unreserved characters.
#include <cstddef>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "card/model/social/microblog/MicroBlog.h"
#include "card/model/social/microblog/MicroBlogRecords.h"
#include "card/vo/friends/FriendVo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (!answer.is_discarded()) {
    const auto list = card::friends::FriendVo::listOf(answer);
    if (answer.is_array() && list.size() != answer.size()) std::abort();
    for (const auto& f : list) {
      const int32_t rate = f->winRate();
      if (rate < 0 || rate > 100) std::abort();
    }
    using card::social::microblog::MicroBlogStatus;
    int depth = 0;
    for (auto s = MicroBlogStatus::fromJson(answer); s; s = s->repost)
      if (++depth > MicroBlogStatus::kMaxDepth + 1) std::abort();
    if (auto user = card::social::microblog::MicroBlogUser::fromJson(answer); user && user->status && user->status->text.empty())
      std::abort();
  }
  (void)card::social::microblog::resolveDate(text);
  const std::string encoded = card::social::microblog::StringEncoders::urlEncodeUtf8String(text);
  for (char c : encoded)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~' || c == '%'))
      std::abort();
  return 0;
}
