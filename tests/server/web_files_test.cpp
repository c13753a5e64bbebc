// The browser build's files as saltline-server --web serves them: MIME types, encodings the
// browser accepts, ETags and revalidation, cache lifetimes by content hash, and refusals.
#include "server/api/web_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace server::api {
namespace {

// Names are compared exactly, case included, and the first match wins. A missing header reads as
// "", so an empty expectation in a case means the reply does not carry that header.
std::string header(const WebReply& r, const std::string& name) {
  for (const auto& [n, v] : r.headers)
    if (n == name) return v;
  return "";
}

class WebFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps tests that run at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("saltline-web-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same path can come up again in a later run, so leftovers of an interrupted one are
    // removed first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "art");
    // Each content names the variant it stands for, so the body of a reply tells which file was
    // picked. The .gz and .br files hold plain text, which is enough because their bytes are
    // expected back as they are.
    write("index.html", "<!doctype html>page");
    write("index.html.gz", "GZ-PAGE");
    write("saltline.0123456789abcdef.wasm", "WASM");
    write("saltline.0123456789abcdef.wasm.br", "BR-WASM");
    write("saltline.0123456789abcdef.wasm.gz", "GZ-WASM");
    write("art/backdrop.png", "PNG");
    // A compressed copy alone does not make /orphan.js exist; the first test expects a 404 for it.
    write("orphan.js.gz", "no base file");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // WebFiles reads the folder.
  void write(const std::string& name, const std::string& content) { std::ofstream(dir_ / name) << content; }

  std::filesystem::path dir_;
};

TEST_F(WebFilesTest, ServesEachFileWithItsTypeEncodingAndCacheLifetime) {
  const WebFiles web(dir_);
  struct Case {
    const char* target;
    const char* accept;
    int status;
    const char* body;
    const char* type;
    const char* encoding;
    const char* cache;
  };
  // The query string plays no part in finding the file. With both encodings accepted br wins, even
  // when gzip is listed first, and q=0 rules an encoding out. The picture has no compressed copy
  // and goes out plain although gzip is accepted. A name with a content hash may be cached for
  // 31536000 s, which is 365 days; the page and the picture have to be revalidated. The 404
  // replies carry no cache header.
  const Case cases[] = {
      {"/", "gzip, deflate, br", 200, "GZ-PAGE", "text/html; charset=utf-8", "gzip", "no-cache"},
      {"/index.html?v=2", "", 200, "<!doctype html>page", "text/html; charset=utf-8", "", "no-cache"},
      {"/saltline.0123456789abcdef.wasm", "gzip, br", 200, "BR-WASM", "application/wasm", "br",
       "public, max-age=31536000, immutable"},
      {"/saltline.0123456789abcdef.wasm", "br;q=0, gzip", 200, "GZ-WASM", "application/wasm", "gzip",
       "public, max-age=31536000, immutable"},
      {"/saltline.0123456789abcdef.wasm", "identity", 200, "WASM", "application/wasm", "",
       "public, max-age=31536000, immutable"},
      {"/art/backdrop.png", "gzip", 200, "PNG", "image/png", "", "no-cache"},
      {"/orphan.js", "gzip", 404, "Not found\n", "text/plain; charset=utf-8", "", ""},
      {"/../index.html", "", 404, "Not found\n", "text/plain; charset=utf-8", "", ""},
      {"/missing.js", "", 404, "Not found\n", "text/plain; charset=utf-8", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " with " + c.accept);
    const WebReply r = web.answer("GET", c.target, c.accept, "");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(std::string(r.body), c.body);
    EXPECT_EQ(header(r, "Content-Type"), c.type);
    EXPECT_EQ(header(r, "Content-Encoding"), c.encoding);
    EXPECT_EQ(header(r, "Cache-Control"), c.cache);
  }
}

TEST_F(WebFilesTest, RevalidatesWithTheContentsETag) {
  const WebFiles web(dir_);
  const WebReply first = web.answer("GET", "/", "", "");
  const std::string etag = header(first, "ETag");
  ASSERT_FALSE(etag.empty());
  EXPECT_EQ(web.answer("GET", "/", "", etag).status, 304);
  // If-None-Match may list several tags, and a weak one (W/ in front) matches the same tag without
  // it. One match in the list is enough for the 304.
  EXPECT_EQ(web.answer("GET", "/", "", "\"other\", W/" + etag).status, 304);
  EXPECT_EQ(web.answer("GET", "/", "", "\"other\"").status, 200);
  // Another content, another tag.
  EXPECT_NE(header(web.answer("GET", "/art/backdrop.png", "", ""), "ETag"), etag);
}

TEST_F(WebFilesTest, HeadTellsTheLengthWithoutTheBodyAndOtherMethodsAreRefused) {
  const WebFiles web(dir_);
  const WebReply head = web.answer("HEAD", "/saltline.0123456789abcdef.wasm", "br", "");
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.body.empty());
  // The length is that of the variant a GET would send: "BR-WASM" has 7 bytes, the plain "WASM"
  // only 4.
  EXPECT_EQ(header(head, "Content-Length"), "7");
  const WebReply post = web.answer("POST", "/", "", "");
  EXPECT_EQ(post.status, 405);
  // HTTP requires a 405 to name the methods that are allowed.
  EXPECT_EQ(header(post, "Allow"), "GET, HEAD");
}

TEST_F(WebFilesTest, RefusesAFolderThatIsNoBuild) {
  // index.html.gz and the other files stay, so it is the missing plain page that makes the
  // constructor throw.
  std::filesystem::remove(dir_ / "index.html");
  // The braces are needed: WebFiles(dir_) as a statement would declare a new variable named dir_
  // instead of building one from the folder.
  EXPECT_THROW(WebFiles{dir_}, std::runtime_error);
  EXPECT_THROW(WebFiles{dir_ / "nothing-here"}, std::runtime_error);
}

TEST(WebFileNames, HashesTypesAndEncodings) {
  EXPECT_TRUE(has_content_hash("saltline.0123456789abcdef.js"));
  // 17 digits, capitals and a folder in front still count, so 16 is the least number of digits and
  // not the exact one.
  EXPECT_TRUE(has_content_hash("/a/saltline.0123456789ABCDEF0.data"));
  EXPECT_FALSE(has_content_hash("saltline.0123456789abcde.js"));    // 15 digits
  EXPECT_FALSE(has_content_hash("0123456789abcdef.js"));            // no dot before it
  EXPECT_FALSE(has_content_hash("saltline.0123456789abcdefg.js"));  // not all hexadecimal
  EXPECT_EQ(mime_type("x.wasm"), "application/wasm");
  EXPECT_EQ(mime_type("x.unknown"), "application/octet-stream");
  EXPECT_TRUE(accepts_encoding("gzip, br", "br"));
  // The encoding's name is matched without regard to case, and a weight above zero accepts it.
  EXPECT_TRUE(accepts_encoding("GZIP;q=0.5", "gzip"));
  EXPECT_FALSE(accepts_encoding("gzip;q=0", "gzip"));
  // Zero is recognised by its value, however many decimals it is written with.
  EXPECT_FALSE(accepts_encoding("gzip;q=0.000", "gzip"));
  // Names are compared whole; finding "gzip" inside a longer name is not enough.
  EXPECT_FALSE(accepts_encoding("x-gzip", "gzip"));
  EXPECT_FALSE(accepts_encoding("", "br"));
}

}  // namespace
}  // namespace server::api
