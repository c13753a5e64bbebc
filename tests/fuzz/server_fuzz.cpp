// libFuzzer target for the server's wire: the input is a Content-Type line and a body; both go
// through the multipart decoder and then the whole command dispatch on a scratch SQLite
// database with the fixture tables. Any crash, sanitizer report or uncaught exception is a bug.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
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
    dir = std::filesystem::temp_directory_path() / ("saltline-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    db = server::store::open_database("sqlite:" + (dir / "fuzz.db").string());
    connection = db->connect();
    dispatcher =
        std::make_unique<server::api::Dispatcher>(tables, [] { return std::int64_t{1798020000000}; });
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
  // The database folder goes with the harness, so a run leaves nothing in the temp folder.
  ~Harness() {
    dispatcher.reset();
    connection.reset();
    db.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir;
  std::string token;
};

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
  if (reply.status != 200 && reply.status != 400 && reply.status != 401) __builtin_trap();
  return 0;
}
