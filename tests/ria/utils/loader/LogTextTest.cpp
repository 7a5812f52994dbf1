#include <gtest/gtest.h>

#include "ria/utils/loader/LogText.h"

using ria::LogText;

namespace {

TEST(LogText, MasksKnownSecretsAndSecretLookingValues) {
  const std::vector<std::string> secrets = {"s3cr3t-text", "K\xc3\xa9y!1s3cr3t-text", "abc"};
  struct Case {
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"http://h/user.php?do=Bind&Password=pw1&uid=9", "http://h/user.php?do=Bind&Password=***&uid=9"},
      {"a.php?loginKey=XYZ", "a.php?loginKey=***"},
      {"sign=0f0f&time=12 token=t t", "sign=***&time=12 token=*** t"},
      {R"({"uid":1,"password" : "p\"w","key":12345,"nick":"abc"})",
       R"({"uid":1,"password" : "***","key":"***","nick":"abc"})"},
      {"url \"a.php?pwd=zz\" done", "url \"a.php?pwd=***\" done"},
      {"K\xc3\xa9y!1s3cr3t-text and s3cr3t-text", "*** and ***"},
      {"passport=fine Passport", "passport=fine Passport"},
      {"keyword-free text abc", "keyword-free text abc"},  // short secrets are left alone
      {"", ""},
      {"\"unterminated key=1", "\"unterminated key=***"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogText::scrub(c.in, secrets), c.out) << c.in;
}

TEST(LogText, CapsOnACharacterBoundaryAndMasksACutSecret) {
  EXPECT_EQ(LogText::cap("abc", 5), "abc");
  EXPECT_EQ(LogText::cap("ab\xc3\xa9", 3), "ab");
  EXPECT_EQ(LogText::cap("ab\xc3\xa9", 4), "ab\xc3\xa9");

  // A secret straddling the edge of the scrubbed window (four times the cap)
  // is masked even in part: masking before it shrinks the text, so the cut
  // part comes into view.
  std::string secret = "0123456789secret";
  std::string text = "password=" + std::string(300, 'p') + " " + std::string(85, 'x') + secret + std::string(50, 'y');
  ASSERT_EQ(text.find(secret), 395u);
  std::string out = LogText::prepare(text, {secret}, 100);
  EXPECT_LE(out.size(), 100u);
  EXPECT_EQ(out.find("01"), std::string::npos) << out;
  EXPECT_EQ(out.rfind("password=***", 0), 0u) << out;
}

}  // namespace
