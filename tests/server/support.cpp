// libcurl client, per-test databases and the in-process server of the server suites.
#include "support.h"

#include <curl/curl.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "base/text.h"
#include "server/core/audit.h"

namespace server::test {
namespace {

// Drives the server over real HTTP and gives each test a database of its own. Each Client request
// resets one reused curl handle, sets its options and goes through perform, which turns the
// transfer into an HttpReply. SetUp gets a database URL, starts one or more servers on it with a
// shared test clock, then opens a direct store connection. TearDown takes this down in an order
// that drops the database last. The helpers either post commands, by default through next_client,
// which rotates over the instances, or work on the database through conn_.
std::size_t collect(char* data, std::size_t size, std::size_t n, void* out) {
  static_cast<std::string*>(out)->append(data, size * n);
  return size * n;
}

// Used as a function-local static in the Client constructor, so the global setup runs once per
// process and before the first easy handle is made.
struct CurlInit {
  CurlInit() { curl_global_init(CURL_GLOBAL_ALL); }
};

// Takes over `headers` and frees the list after the transfer, because libcurl keeps only the
// pointer; null is fine and means no extra headers. A failed transfer gives status -1 with curl's
// error text as the body, so a check that streams r.body prints the reason.
HttpReply perform(CURL* curl, curl_slist* headers) {
  HttpReply reply;
  // The TLS test serves a self-signed certificate made on the spot.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  const CURLcode rc = curl_easy_perform(curl);
  if (rc != CURLE_OK)
    reply.status = -1, reply.body = curl_easy_strerror(rc);
  else
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  curl_slist_free_all(headers);
  return reply;
}

}  // namespace

Client::Client(std::string url) : url_(std::move(url)) {
  static CurlInit init;
  curl_ = curl_easy_init();
}

Client::~Client() { curl_easy_cleanup(static_cast<CURL*>(curl_)); }

HttpReply Client::post(const Fields& fields, const std::string& token, const std::string& path) {
  CURL* curl = static_cast<CURL*>(curl_);
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, (url_ + path).c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  curl_mime* mime = curl_mime_init(curl);
  for (const auto& [name, value] : fields) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, value.data(), value.size());
  }
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  if (!token.empty()) headers = curl_slist_append(headers, ("Authorization: Bearer " + token).c_str());
  for (const std::string& line : extra_headers) headers = curl_slist_append(headers, line.c_str());
  HttpReply reply = perform(curl, headers);
  curl_mime_free(mime);
  return reply;
}

HttpReply Client::post_raw(const std::string& content_type, const std::string& body) {
  CURL* curl = static_cast<CURL*>(curl_);
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, (url_ + "/zof_server.php").c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  // curl does not copy this buffer; `body` stays alive because the transfer ends before the method
  // returns. The size on the next line lets the body contain zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + content_type).c_str());
  headers = curl_slist_append(headers, "Expect:");
  return perform(curl, headers);
}

HttpReply Client::get(const std::string& path) {
  CURL* curl = static_cast<CURL*>(curl_);
  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, (url_ + path).c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  return perform(curl, nullptr);
}

std::vector<std::string> split(const std::string& text, char separator) {
  return base::split(text, separator);
}

std::string fixtures_dir() { return SALTLINE_SERVER_FIXTURES; }

std::string fresh_database_url(const std::string& backend) {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The pid separates processes running at once, the counter separates calls within one process,
  // and the random part makes a clash with leftovers of an earlier process with the same pid
  // unlikely.
  const std::string unique =
      std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(rd() % 100000);
  if (backend == "sqlite") {
    // Each SQLite database gets its own directory, since drop_database removes the file's whole
    // parent directory.
    const auto dir = std::filesystem::temp_directory_path() / ("saltline-server-test-" + unique);
    std::filesystem::create_directories(dir);
    return "sqlite:" + (dir / "server.db").string();
  }
  const char* base = std::getenv("SALTLINE_TEST_PG_URL");
  if (!base || !*base) return {};
  // The letter in front matters: an unquoted SQL identifier cannot start with a digit.
  const std::string schema = "t_" + unique;
  PGconn* admin = PQconnectdb(base);
  if (PQstatus(admin) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish frees it.
    std::string error = PQerrorMessage(admin);
    PQfinish(admin);
    throw std::runtime_error("cannot reach the test PostgreSQL: " + error);
  }
  PQclear(PQexec(admin, ("CREATE SCHEMA " + schema).c_str()));
  PQfinish(admin);
  const std::string url = base;
  // The option makes the new schema the search path of each connection opened with this URL. For
  // schema t_12_0_345 and a base without a query, the suffix is
  // "?options=-csearch_path%3Dt_12_0_345". The schema name must stay at the end, because
  // drop_database takes all that follows "%3D" as the name.
  return url + (url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

std::string backend_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

void ServerTest::SetUp() {
  // "postgresql_x3": three instances on one database, each request to the next one.
  std::string backend = GetParam();
  int instances = 1;
  if (const std::size_t x = backend.find("_x"); x != std::string::npos) {
    instances = std::stoi(backend.substr(x + 2));
    backend = backend.substr(0, x);
  }
  db_url_ = fresh_database_url(backend);
  if (db_url_.empty())
    GTEST_SKIP() << "SALTLINE_TEST_PG_URL is not set; scripts/test.sh starts a PostgreSQL for these";
  clock_ = std::make_shared<std::atomic<std::int64_t>>(kStartMs);
  api::ServerOptions options;
  options.db = db_url_;
  options.asset_roots = {fixtures_dir()};
  options.log_level = api::LogLevel::warn;
  options.threads = 4;
  options.db_write_lanes = 2;  // PostgreSQL connections stay few with many suites at once
  options.db_read_lanes = 2;   // in-process suites hand reads off too; server processes do not
  options.limits.signups_per_address_hour = 1000000;  // every test player signs in from 127.0.0.1
  options.clock = [c = clock_] { return c->load(); };
  configure(options);
  const std::uint16_t port = server_.start(options);
  url_ = "http://127.0.0.1:" + std::to_string(port);
  client_ = std::make_unique<Client>(url_);
  for (int i = 1; i < instances; ++i) {
    auto more = std::make_unique<api::EmbeddedServer>();
    const std::uint16_t more_port = more->start(options);
    other_clients_.push_back(std::make_unique<Client>("http://127.0.0.1:" + std::to_string(more_port)));
    other_servers_.push_back(std::move(more));
  }
  db_ = store::open_database(db_url_);
  conn_ = db_->connect();
}

void drop_database(const std::string& url) {
  // rfind with position 0 is a prefix test; 7 is the length of "sqlite:".
  if (url.rfind("sqlite:", 0) == 0) {
    std::filesystem::remove_all(std::filesystem::path(url.substr(7)).parent_path());
    return;
  }
  // This marker is 14 characters long, so at + 14 below is where the schema name starts.
  const std::size_t at = url.find("search_path%3D");
  const char* base = std::getenv("SALTLINE_TEST_PG_URL");
  if (at == std::string::npos || !base) return;
  PGconn* admin = PQconnectdb(base);
  if (PQstatus(admin) == CONNECTION_OK)
    PQclear(PQexec(admin, ("DROP SCHEMA IF EXISTS " + url.substr(at + 14) + " CASCADE").c_str()));
  PQfinish(admin);
}

void ServerTest::TearDown() {
  // Servers stop and the direct connection closes before the drop, so nothing of this test still
  // uses the database when it goes.
  for (auto& s : other_servers_) s->stop();
  other_servers_.clear();
  other_clients_.clear();
  server_.stop();
  client_.reset();
  conn_.reset();
  db_.reset();
  if (!db_url_.empty()) drop_database(db_url_);
}

HttpReply ServerTest::call(int number, const Fields& fields, const Player* player, Client* client) {
  Fields all = {{"command", std::to_string(number)}, {"version", "zof225"}};
  if (player) all.emplace_back("no", player->no);
  // The test's fields are appended, not merged: passing "version" again sends it twice.
  all.insert(all.end(), fields.begin(), fields.end());
  return (client ? *client : next_client()).post(all, player ? player->token : "");
}

// Posts directly instead of through call(), as there is no player number or token yet. The reply
// is split at colons and must give 24 pieces, with the number at 0 and the token at 20. Otherwise
// the failure is recorded and the player comes back with both empty.
Player ServerTest::sign_in(const std::string& gpgs_id, const std::string& nickname, int lang) {
  HttpReply r = next_client().post({{"command", "1"},
                                    {"gpgs_id", gpgs_id},
                                    {"gpgs_nickname", nickname},
                                    {"lang_code", std::to_string(lang)},
                                    {"version", "zof225"}});
  EXPECT_EQ(r.status, 200) << r.body;
  Player p;
  p.info = split(r.body, ':');
  EXPECT_EQ(p.info.size(), 24u) << r.body;
  if (p.info.size() == 24) {
    p.no = p.info[0];
    p.token = p.info[20];
  }
  return p;
}

store::Rows ServerTest::sql(const std::string& text, const std::vector<store::Value>& params) {
  store::Rows rows;
  conn_->run(store::TxKind::write, [&](store::Tx& tx) { rows = tx.query(text, params); });
  return rows;
}

// Changes the balance and writes its ledger row in one transaction, so audit_clean still holds
// afterwards. The INSERT reads the row the UPDATE has just changed: with 100 coins and ledger_seq
// 4, a grant of 50 gives 150 coins and a ledger row with seq 5, delta 50 and balance 150.
void ServerTest::grant(const Player& p, const std::string& currency, std::int64_t amount) {
  // The ledger says "coin" where the accounts column is "coins"; other currencies use one name for
  // both. Column names cannot be bound as parameters, so the name is joined into the SQL.
  const std::string column = currency == "coin" ? "coins" : currency;
  const std::int64_t id = std::stoll(p.no);
  conn_->run(store::TxKind::write, [&](store::Tx& tx) {
    tx.exec(
        "UPDATE accounts SET " + column + " = " + column + " + $2, ledger_seq = ledger_seq + 1 WHERE id = $1",
        {id, amount});
    tx.exec(
        "INSERT INTO ledger (account_id, seq, currency, delta, balance, reason, at_ms) "
        "SELECT id, ledger_seq, $2, $3, " +
            column + ", 'test_grant', 0 FROM accounts WHERE id = $1",
        {id, currency, amount});
  });
}

std::int64_t ServerTest::account_value(const Player& p, const std::string& column) {
  auto rows = sql("SELECT " + column + " FROM accounts WHERE id = $1", {std::stoll(p.no)});
  // -1 means that no such account exists, so it cannot be told from a stored -1.
  return rows.empty() ? -1 : rows[0].integer(0);
}

bool ServerTest::audit_clean() {
  const core::AuditResult result = core::audit_ledger(*conn_);
  // Each problem becomes a test failure of its own, so the log shows the details and not just a
  // false result.
  for (const auto& problem : result.problems) ADD_FAILURE() << problem;
  return result.clean();
}

}  // namespace server::test
