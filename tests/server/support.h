// Test support for the server suites: a real HTTP client (libcurl multipart posts), a
// server started in-process on 127.0.0.1 with a test clock, one fresh database per test on
// SQLite or PostgreSQL, and direct database access for setting up and checking state.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/api/embedded_server.h"
#include "server/store/store.h"

namespace server::test {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
  long status = 0;
  std::string body;
};

// One keep-alive HTTP connection, as the game's transport uses.
class Client {
 public:
  explicit Client(std::string url);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Posts the fields as multipart/form-data; `token` becomes "Authorization: Bearer <token>".
  HttpReply post(const Fields& fields, const std::string& token = "",
                 const std::string& path = "/zof_server.php");
  // Posts a raw body with the given Content-Type.
  HttpReply post_raw(const std::string& content_type, const std::string& body);
  HttpReply get(const std::string& path);
  // Header lines ("Name: value") sent with every post from now on.
  std::vector<std::string> extra_headers;

 private:
  void* curl_;
  std::string url_;
};

// A signed-in player: number, token, and the 24 pieces of the last userinfo reply.
struct Player {
  std::string no;
  std::string token;
  std::vector<std::string> info;
};

std::vector<std::string> split(const std::string& text, char separator);

// Backend name "sqlite" or "postgresql" -> a fresh, empty database URL (a temp file, or a
// new PostgreSQL schema). Empty when PostgreSQL is not configured (SALTLINE_TEST_PG_URL).
std::string fresh_database_url(const std::string& backend);
std::string fixtures_dir();
// Removes a database made by fresh_database_url.
void drop_database(const std::string& url);

// 2026-12-23 10:00 UTC, a Wednesday: grounds 1..8 run, the event and the boat do not.
inline constexpr std::int64_t kStartMs = 1798020000000;
inline constexpr std::int64_t kMinute = 60000;

// The suite base: one server per test on the backend of the test parameter.
class ServerTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Changes the options of the test's server before it starts.
  virtual void configure(api::ServerOptions&) {}

  // Posts command `number` with "version" (and "no" plus the token for a player).
  HttpReply call(int number, const Fields& fields, const Player* player = nullptr, Client* client = nullptr);
  // Signs in (command 1) and returns the player.
  Player sign_in(const std::string& gpgs_id, const std::string& nickname = "Tester", int lang = 10);
  void advance(std::int64_t ms) { clock_->fetch_add(ms); }
  std::int64_t now() const { return clock_->load(); }

  // Runs SQL against the test database (setup and checks).
  store::Rows sql(const std::string& text, const std::vector<store::Value>& params = {});
  // Adds coins or sushi with a ledger row, as a grant would.
  void grant(const Player& p, const std::string& currency, std::int64_t amount);
  std::int64_t account_value(const Player& p, const std::string& column);
  // True when every balance equals its ledger.
  bool audit_clean();

  std::string db_url_;
  std::shared_ptr<std::atomic<std::int64_t>> clock_;
  api::EmbeddedServer server_;
  std::unique_ptr<Client> client_;
  // With several instances, the client of each further one; next_client() takes turns.
  std::vector<std::unique_ptr<api::EmbeddedServer>> other_servers_;
  std::vector<std::unique_ptr<Client>> other_clients_;
  std::size_t turn_ = 0;
  Client& next_client() {
    const std::size_t n = other_clients_.size() + 1;
    const std::size_t i = turn_++ % n;
    return i == 0 ? *client_ : *other_clients_[i - 1];
  }
  std::unique_ptr<store::Database> db_;
  std::unique_ptr<store::Connection> conn_;
  std::string url_;
};

// gtest parameter name.
std::string backend_name(const ::testing::TestParamInfo<std::string>& info);

}  // namespace server::test
