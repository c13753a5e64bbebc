// libFuzzer target for the server's wire: the input is a Content-Type line and a body; both go
// through the multipart decoder and then the whole command dispatch on a scratch SQLite
// database with the fixture tables, the abuse limits lifted (they are not what is fuzzed: a
// 429 would end the fuzzing of sign-ups). Any crash, sanitizer report, uncaught exception or
// status the server may not rightly answer is a bug.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "server/api/dispatch.h"
#include "server/api/multipart.h"
#include "server/core/tables.h"
#include "server/store/store.h"

namespace {

struct Harness {
  server::core::GameTables tables;
  std::unique_ptr<server::store::Database> db;
  std::unique_ptr<server::store::Connection> connection;
  std::unique_ptr<server::api::Dispatcher> dispatcher;

  Harness() {
    tables = server::core::GameTables::load(base::Resources({SALTLINE_FUZZ_FIXTURES}));
    dir() = std::filesystem::temp_directory_path() / ("saltline-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir());
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir(), ignored);
    });
    db = server::store::open_database("sqlite:" + (dir() / "fuzz.db").string());
    connection = db->connect();
    server::core::Limits unlimited;
    unlimited.signups_per_address_hour = INT_MAX;
    unlimited.friend_bonuses_per_day = INT_MAX;
    unlimited.chat_lines_per_minute = INT_MAX;
    dispatcher = std::make_unique<server::api::Dispatcher>(
        tables, [] { return std::int64_t{1798020000000}; }, unlimited);
    // One account with a known token, so signed-in commands reach their rules.
    const char* form =
        "--b\r\nContent-Disposition: form-data; name=\"command\"\r\n\r\n1\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"gpgs_id\"\r\n\r\nfuzz\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"gpgs_nickname\"\r\n\r\nFuzz\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"lang_code\"\r\n\r\n10\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"version\"\r\n\r\nzof225\r\n--b--\r\n";
    const auto reply = dispatcher->handle(*connection, "multipart/form-data; boundary=b", form, "");
    const std::string& body = reply.body;
    std::size_t colon = 0;
    for (int i = 0; i < 20 && colon != std::string::npos; ++i) colon = body.find(':', colon + 1);
    token = "Bearer " + body.substr(colon + 1, 64);
  }
  std::string token;
  // The scratch folder, removed when the run ends.
  static std::filesystem::path& dir() {
    static std::filesystem::path path;
    return path;
  }
};

// What the server may rightly answer a request: its reply, a refused request, a missing or
// wrong token, a banned account, a rate limit. Anything else (a 500 included) is a fault.
bool rightful(int status) {
  return status == 200 || status == 400 || status == 401 || status == 403 || status == 429;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t eol = input.find('\n');
  const std::string_view content_type =
      eol == std::string_view::npos ? std::string_view{} : input.substr(0, eol);
  const std::string_view body = eol == std::string_view::npos ? input : input.substr(eol + 1);
  (void)server::api::decode_form(content_type, body);
  const auto reply = harness.dispatcher->handle(*harness.connection, content_type, body, harness.token);
  if (!rightful(reply.status)) __builtin_trap();
  return 0;
}
