// Scratch databases, forms and the signed-in player of the server benchmarks.
#include "bench_server.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>

#include "base/resources.h"

namespace server::bench {

// Sends requests straight to the dispatcher, with no socket between, against a database that lasts
// as long as its ScratchDatabase. A ScratchDatabase comes first, and its url is checked for being
// empty before a Game opens it. The Game's constructor signs in through its own call, and later
// calls carry the token taken from that reply.
std::string form(const std::map<std::string, std::string>& fields) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += "--bench\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  return body + "--bench--\r\n";
}

ScratchDatabase::ScratchDatabase(const std::string& backend, const std::string& name) {
  if (backend == "sqlite") {
    dir_ = std::filesystem::temp_directory_path() / ("saltline-" + name + "-" + std::to_string(getpid()));
    // Process ids come round again, so a directory left by a killed run could otherwise lend its
    // old rows to this one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    url_ = "sqlite:" + (dir_ / "server.db").string();
    return;
  }
  const char* pg = std::getenv("SALTLINE_BENCH_PG_URL");
  if (!pg || !*pg) return;
  const std::string schema = name + "_" + std::to_string(getpid());
  PGconn* admin = PQconnectdb(pg);
  PQclear(PQexec(admin, ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS " + schema +
                         " CASCADE; CREATE SCHEMA " + schema)
                            .c_str()));
  PQfinish(admin);
  const std::string base = pg;
  // %3D is an encoded '=', so every connection opened from this url starts in the new schema
  // without naming it.
  url_ = base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

ScratchDatabase::~ScratchDatabase() {
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
  // The schema name is read back from the url's end: "search_path%3D" is 14 characters long.
  // SQLite and empty urls lack it and stop below.
  const std::size_t at = url_.find("search_path%3D");
  const char* pg = std::getenv("SALTLINE_BENCH_PG_URL");
  if (at == std::string::npos || !pg) return;
  PGconn* admin = PQconnectdb(pg);
  PQclear(PQexec(
      admin, ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS " + url_.substr(at + 14) + " CASCADE")
                 .c_str()));
  PQfinish(admin);
}

Game::Game(const std::string& url, api::Clock clock)
    : tables(core::GameTables::load(base::Resources::from_environment())) {
  db = store::open_database(url);
  conn = db->connect();
  if (!clock) clock = [] { return kNowMs; };
  dispatcher = std::make_unique<api::Dispatcher>(tables, std::move(clock));
  const api::Reply signed_in = call({{"command", "1"},
                                     {"gpgs_id", "bench"},
                                     {"gpgs_nickname", "Bench"},
                                     {"lang_code", "10"},
                                     {"version", "zof225"}});
  const std::string& r = signed_in.body;
  no = r.substr(0, r.find(':'));
  std::size_t at = 0;
  // After 20 steps, at is just past the 20th colon, so the token is the field at index 20,
  // counting no as index 0.
  for (int i = 0; i < 20; ++i) at = r.find(':', at) + 1;
  token = r.substr(at, r.find(':', at) - at);
}

api::Reply Game::call(const std::map<std::string, std::string>& fields) const {
  return dispatcher->handle(*conn, kContentType, form(fields), token.empty() ? "" : "Bearer " + token,
                            "127.0.0.1");
}

}  // namespace server::bench
