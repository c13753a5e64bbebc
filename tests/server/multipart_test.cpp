// The multipart/form-data decoder on well-formed and malformed bodies.
#include <gtest/gtest.h>

#include "server/api/multipart.h"

namespace server::api {
namespace {

// Feeds hand-built bodies to decode_form and checks which alternative of the returned variant
// comes back: a core::Form on success, a std::string on refusal. kType and part share the boundary
// XyZ and must change together. part writes an opening boundary line but no closing one, so a body
// is complete only once "--XyZ--" is appended.
const std::string kType = "multipart/form-data; boundary=XyZ";

// The CRLF after the value belongs to the next boundary line, not to the value.
std::string part(const std::string& name, const std::string& value) {
  return "--XyZ\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

TEST(Multipart, DecodesFieldsInOrderWithAnyContent) {
  // The second value contains CRLF and "--X", a mere prefix of the boundary, which must not end
  // the part. The third part has another header first, an unquoted name and no value.
  const std::string body =
      "preamble\r\n" + part("command", "1") + part("gpgs_nickname", "a;b:c,\r\n--X é") +
      "--XyZ\r\nContent-Type: text/plain\r\ncontent-disposition: FORM-DATA; name=empty\r\n\r\n\r\n" +
      "--XyZ--\r\nepilogue";
  auto decoded = decode_form(kType, body);
  // The streamed std::get runs only on failure, when the variant does hold the string.
  ASSERT_TRUE(std::holds_alternative<core::Form>(decoded)) << std::get<std::string>(decoded);
  const auto& fields = std::get<core::Form>(decoded).fields;
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"command", "1"}));
  EXPECT_EQ(fields[1].second, "a;b:c,\r\n--X é");
  EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"empty", ""}));
}

TEST(Multipart, BoundaryComesFromTheContentType) {
  EXPECT_EQ(form_boundary("multipart/form-data; boundary=abc"), "abc");
  EXPECT_EQ(form_boundary("Multipart/Form-Data;boundary=\"a b;c\""), "a b;c");
  EXPECT_EQ(form_boundary("multipart/form-data; charset=utf-8; boundary=q"), "q");
  EXPECT_EQ(form_boundary("multipart/mixed; boundary=abc"), "");
  EXPECT_EQ(form_boundary("multipart/form-data"), "");
  // 71 characters is one over the 70 that MIME allows.
  EXPECT_EQ(form_boundary("multipart/form-data; boundary=" + std::string(71, 'a')), "");
}

TEST(Multipart, RejectsMalformedBodies) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"no boundary line", "just text"},
      {"no closing boundary", part("a", "1")},
      {"unterminated headers", "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n"},
      {"no name", "--XyZ\r\nContent-Disposition: form-data\r\n\r\n1\r\n--XyZ--"},
      {"unclosed quote", "--XyZ\r\nContent-Disposition: form-data; name=\"a\r\n\r\n1\r\n--XyZ--"},
      {"not form-data", "--XyZ\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\n1\r\n--XyZ--"},
      {"header without colon", "--XyZ\r\nbroken\r\n\r\n1\r\n--XyZ--"},
      {"duplicate field", part("a", "1") + part("a", "2") + "--XyZ--"},
      {"garbage after boundary", "--XyZ!!\r\n"},
  };
  for (const auto& [what, body] : cases) {
    auto decoded = decode_form(kType, body);
    EXPECT_TRUE(std::holds_alternative<std::string>(decoded)) << what;
  }
  std::string many;
  // The 65 names all differ, so the refusal cannot come from the duplicate rule.
  for (int i = 0; i < 65; ++i) many += part("f" + std::to_string(i), "x");
  EXPECT_TRUE(std::holds_alternative<std::string>(decode_form(kType, many + "--XyZ--")));
  // The body is well formed; only the content type is wrong.
  EXPECT_TRUE(std::holds_alternative<std::string>(decode_form("text/plain", part("a", "1") + "--XyZ--")));
}

}  // namespace
}  // namespace server::api
