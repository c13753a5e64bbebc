// The admin console's pieces a browser test cannot reach in reasonable time: the password
// digest (salted, checked in constant time, malformed settings refused), sessions that expire
// when unused, and the escaping and form decoding every page relies on.
#include <gtest/gtest.h>

#include "server/api/admin_password.h"
#include "server/api/admin_sessions.h"
#include "server/api/html.h"

namespace server::api {
namespace {

TEST(AdminPassword, DigestsAreSaltedAndOnlyTheRightPasswordMatches) {
  const std::string a = hash_admin_password("a long console password");
  const std::string b = hash_admin_password("a long console password");
  // Equal passwords give different digests, so a check cannot compare two digests as strings; it
  // has to take the salt from the stored one.
  EXPECT_NE(a, b) << "each digest has its own salt";
  EXPECT_TRUE(is_admin_password_hash(a));
  EXPECT_TRUE(verify_admin_password("a long console password", a));
  EXPECT_TRUE(verify_admin_password("a long console password", b));
  // Near misses: nothing, another case in the last letter, a trailing space. The password is
  // neither trimmed nor case-folded.
  for (const char* wrong : {"", "a long console passworD", "a long console password "})
    EXPECT_FALSE(verify_admin_password(wrong, a)) << wrong;
  // Each breaks the format in its own way, among them another scheme, a salt that is not hex and
  // an iteration count too large for 32 bits. Both functions must answer false rather than throw.
  for (const char* malformed :
       {"", "secret", "pbkdf2-sha256$10$00$00", "md5$200000$aabbccddeeff0011$aabb",
        "pbkdf2-sha256$200000$zz$00112233445566778899aabbccddeeff",
        "pbkdf2-sha256$99999999999$aabbccddeeff0011$00112233445566778899aabbccddeeff"}) {
    EXPECT_FALSE(is_admin_password_hash(malformed)) << malformed;
    EXPECT_FALSE(verify_admin_password("secret", malformed)) << malformed;
  }
}

TEST(AdminSessions, ASessionEndsWhenUnusedForTheIdleLimitAndUseRenewsIt) {
  // Times are passed in, so a minute of idling needs no waiting.
  AdminSessions sessions(std::chrono::seconds(60));
  const auto t0 = AdminSessions::Clock::now();
  const std::string token = sessions.open(t0);
  // A successful find counts as use: found at 50 s, the session lasts until 110 s, and the find at
  // 100 s moves that to 160 s, so 161 s is too late.
  ASSERT_NE(sessions.find(token, t0 + std::chrono::seconds(50)), nullptr);
  EXPECT_NE(sessions.find(token, t0 + std::chrono::seconds(100)), nullptr) << "renewed at 50 s";
  EXPECT_EQ(sessions.find(token, t0 + std::chrono::seconds(161)), nullptr) << "unused for 61 s";
  EXPECT_EQ(sessions.find(token, t0 + std::chrono::seconds(162)), nullptr) << "and gone for good";
  EXPECT_EQ(sessions.find("", t0), nullptr);
  EXPECT_EQ(sessions.find("guess", t0), nullptr);

  const std::string other = sessions.open(t0);
  // Copied out of the session, because close() ends it below.
  const std::string csrf = sessions.find(other, t0)->csrf;
  EXPECT_EQ(csrf.size(), 64u);
  EXPECT_NE(csrf, other) << "the form token is not the cookie";
  sessions.close(other);
  EXPECT_EQ(sessions.find(other, t0), nullptr);
}

TEST(AdminHtml, EscapesAndDecodes) {
  EXPECT_EQ(html_escape("<script>alert('x')</script> & \"q\""),
            "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;q&quot;");
  // "+" is a space, broken escapes stay as written, a repeated key keeps its last value, a key
  // without "=" gets an empty one, and empty parts are skipped.
  const struct {
    const char* body;
    std::map<std::string, std::string> fields;
  } cases[] = {
      {"a=1&b=x+y%21", {{"a", "1"}, {"b", "x y!"}}},
      {"reason=%EC%82%AC%EC%9C%A0&no=7", {{"reason", "사유"}, {"no", "7"}}},
      {"a=%zz&b=%4&c", {{"a", "%zz"}, {"b", "%4"}, {"c", ""}}},
      {"a=1&a=2&&", {{"a", "2"}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_form_urlencoded(c.body), c.fields) << c.body;
  // A space becomes "%20", not "+", and ü becomes its two UTF-8 bytes.
  EXPECT_EQ(url_encode("Refused: a & b/ü"), "Refused%3A%20a%20%26%20b%2F%C3%BC");
  EXPECT_EQ(decode_form_urlencoded("m=" + url_encode("Refused: a & b/ü")).at("m"), "Refused: a & b/ü");
}

}  // namespace
}  // namespace server::api
