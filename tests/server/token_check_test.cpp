// A write whose session token is wrong is refused before it is queued for its account's write
// lane: the dispatcher checks the token in a read transaction first, unless that digest passed
// lately, on both backends.
#include "server/api/dispatch.h"
#include "server/core/tables.h"
#include "support.h"

namespace server::test {
namespace {

// Passes transactions through to a real connection and notes the kind of each.
class RecordingConnection : public store::Connection {
 public:
  // Takes ownership of the real connection, which lives as long as the recorder.
  explicit RecordingConnection(std::unique_ptr<store::Connection> inner) : inner_(std::move(inner)) {}
  // The kind is noted before the inner run, so a transaction whose body throws is still recorded.
  // Body and affinity go on unchanged.
  void run(store::TxKind kind, const std::function<void(store::Tx&)>& body, std::int64_t affinity) override {
    kinds.push_back(kind);
    inner_->run(kind, body, affinity);
  }
  void exec_script(std::string_view sql) override { inner_->exec_script(sql); }
  void idle() override { inner_->idle(); }
  // In the order the transactions were started. Public so that a test can empty it before a
  // request and compare it afterwards.
  std::vector<store::TxKind> kinds;

 protected:
  // run() hands the whole transaction to the inner connection, which does its own begin and
  // commit, so these hooks have nothing to do here. They throw, so that a path bypassing run()
  // fails the test instead of going unrecorded. rollback() is noexcept, where a throw would end
  // the process, so it stays empty.
  void begin(store::TxKind) override { unused(); }
  void commit() override { unused(); }
  void rollback() noexcept override {}
  store::Tx& tx() override { unused(); }

 private:
  // [[noreturn]] lets tx(), which must return a reference, consist of this call alone.
  [[noreturn]] static void unused() {
    throw std::logic_error("transactions run through the inner connection");
  }
  std::unique_ptr<store::Connection> inner_;
};

// Builds a multipart body with the fixed boundary "b", which has to match the content type the
// test sends. Names and values go in unescaped, so they must not contain quotes or a boundary
// line. For {"no", "7"} the part is "--b", the disposition line, an empty line and "7", each ended
// by CRLF.
std::string form(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += "--b\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  // The boundary with two more dashes ends the body; without fields it is all there is.
  return body + "--b--\r\n";
}

// The parameter is the backend's name, which fresh_database_url() turns into a database for this
// test.
class TokenCheck : public ::testing::TestWithParam<std::string> {};

TEST_P(TokenCheck, AWrongTokenNeverReachesAWriteTransaction) {
  const std::string url = fresh_database_url(GetParam());
  if (url.empty()) GTEST_SKIP() << "SALTLINE_TEST_PG_URL is not set; scripts/test.sh starts a PostgreSQL";
  const core::GameTables tables = core::GameTables::load(base::Resources({fixtures_dir()}));
  {
    // Declared inside the block so that the connection and then the database are closed before
    // drop_database() runs below.
    auto db = store::open_database(url);
    RecordingConnection connection(db->connect());
    // The clock stands still at kStartMs, so no time passes between requests as the dispatcher
    // sees it. One dispatcher and one connection serve the whole test, because later cases depend
    // on what earlier requests left behind.
    const api::Dispatcher dispatcher(tables, [] { return kStartMs; });
    const std::string content_type = "multipart/form-data; boundary=b";
    const api::Reply signed_in = dispatcher.handle(connection, content_type,
                                                   form({{"command", "1"},
                                                         {"gpgs_id", "lane"},
                                                         {"gpgs_nickname", "Lane"},
                                                         {"lang_code", "10"},
                                                         {"version", "zof225"}}),
                                                   "", "127.0.0.1");
    // The reply is a list separated by colons: field 0 is sent back as "no" in later requests and
    // field 20 is the session token. The size is asserted before either is read.
    const auto info = split(signed_in.body, ':');
    ASSERT_EQ(info.size(), 24u) << signed_in.body;
    // Every case sends this same purchase, so a difference in status or transactions comes from
    // the token alone.
    const std::string buy = form({{"command", "4"},
                                  {"version", "zof225"},
                                  {"no", info[0]},
                                  {"type", "d"},
                                  {"item_no", "1"},
                                  {"count", "1"}});
    struct Case {
      const char* what;
      std::string token;
      int status;
      std::vector<store::TxKind> kinds;
    };
    const std::string token = info[20];
    // Signs the same gpgs_id in once more and returns its new token. ASSERT macros cannot be used
    // in a lambda that returns a value, so at() guards the index by throwing on a short reply.
    const auto sign_in_again = [&] {
      return split(dispatcher
                       .handle(connection, content_type,
                               form({{"command", "1"},
                                     {"gpgs_id", "lane"},
                                     {"gpgs_nickname", "Lane"},
                                     {"lang_code", "10"},
                                     {"version", "zof225"}}),
                               "", "127.0.0.1")
                       .body,
                   ':')
          .at(20);
    };
    using store::TxKind;
    // The order matters: the third case makes the token a remembered one, which is why the fourth,
    // with the same request, goes straight to its write. The last shows that a pass is remembered
    // for that token and does not cover another one sent after it.
    const std::vector<Case> cases = {
        {"a junk token", "junk", 401, {TxKind::read}},
        {"a token of the right form", std::string(64, 'a'), 401, {TxKind::read}},
        {"the player's token, checked first", token, 200, {TxKind::read, TxKind::write}},
        {"the player's token once it passed", token, 200, {TxKind::write}},
        {"a junk token after it", "junk", 401, {TxKind::read}},
    };
    for (const Case& c : cases) {
      // Drops what the sign-in or the case before recorded.
      connection.kinds.clear();
      const api::Reply r = dispatcher.handle(connection, content_type, buy, "Bearer " + c.token, "127.0.0.1");
      EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
      EXPECT_EQ(connection.kinds, c.kinds) << c.what;
    }
    // A new sign-in replaces the token: the old one, still remembered, is refused in its write
    // once and then forgotten, so it never reaches a write again.
    const std::string fresh = sign_in_again();
    // Both rounds send the same request and get 401. Only the transaction differs: the first is
    // refused inside the write, the second already in the read.
    for (const auto& [what, kinds] : std::vector<std::pair<const char*, std::vector<TxKind>>>{
             {"the replaced token, still remembered", {TxKind::write}},
             {"the replaced token, forgotten", {TxKind::read}}}) {
      connection.kinds.clear();
      EXPECT_EQ(dispatcher.handle(connection, content_type, buy, "Bearer " + token, "127.0.0.1").status, 401);
      EXPECT_EQ(connection.kinds, kinds) << what;
    }
    connection.kinds.clear();
    // Refusing the old token twice has not harmed the new one.
    EXPECT_EQ(dispatcher.handle(connection, content_type, buy, "Bearer " + fresh, "127.0.0.1").status, 200);
  }
  drop_database(url);
}

INSTANTIATE_TEST_SUITE_P(Backends, TokenCheck, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
