// saltline-server killed with SIGKILL in the middle of writes: after a restart on the same
// database every acknowledged purchase is there, nothing is half-applied, and
// `saltline-server audit` finds every balance equal to its ledger.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support.h"

extern char** environ;

namespace server::test {
namespace {

// A saltline-server process on 127.0.0.1 with an OS-chosen port.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& db_url) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {SALTLINE_SERVER_BINARY, "--listen", "127.0.0.1:0", "--db", db_url,
                                     "--threads", "4", "--log-level", "warn"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = {"SALTLINE_ASSETS=" + fixtures_dir()};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("SALTLINE_ASSETS=", 0) != 0) env_text.emplace_back(*e);
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data()) != 0)
      throw std::runtime_error("cannot start saltline-server");
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const std::size_t at = line.find("http://");
    if (at == std::string::npos) throw std::runtime_error("saltline-server did not report its address: " + line);
    url_ = line.substr(at);
  }
  ~ServerProcess() {
    if (pid_ > 0) kill_now();
  }
  void kill_now() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  int terminate() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& url() const { return url_; }

 private:
  pid_t pid_ = -1;
  std::string url_;
};

int run_audit(const std::string& db_url) {
  const std::string command = std::string(SALTLINE_SERVER_BINARY) + " audit --db '" + db_url + "' > /dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Crash : public ::testing::TestWithParam<std::string> {};

TEST_P(Crash, AcknowledgedChangesSurviveSigkill) {
  const std::string db = fresh_database_url(GetParam());
  if (db.empty()) GTEST_SKIP() << "SALTLINE_TEST_PG_URL is not set; scripts/test.sh starts a PostgreSQL for these";
  std::string no, token;
  std::atomic<int> acknowledged{0};
  constexpr int kWriters = 4;
  {
    ServerProcess server(db);
    Client client(server.url());
    auto info = split(client.post({{"command", "1"}, {"gpgs_id", "crash"}, {"gpgs_nickname", "C"},
                                   {"lang_code", "10"}, {"version", "zof225"}}).body, ':');
    ASSERT_EQ(info.size(), 24u);
    no = info[0];
    token = info[20];
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
      writers.emplace_back([&] {
        Client c(server.url());
        while (!stop) {
          HttpReply r = c.post({{"command", "4"}, {"version", "zof225"}, {"no", no}, {"type", "d"},
                                {"item_no", "1"}, {"count", "1"}}, token);
          if (r.status != 200) break;  // the server is gone
          if (r.body == "30") ++acknowledged;
          if (r.body == "201") break;
        }
      });
    }
    // Kill it once writes are flowing (at most 10 s, however slow the machine).
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (acknowledged < 25 && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server.kill_now();
    stop = true;
    for (auto& t : writers) t.join();
  }
  ASSERT_GT(acknowledged.load(), 0);
  ServerProcess again(db);
  Client client(again.url());
  HttpReply coins = client.post({{"command", "9"}, {"version", "zof225"}, {"no", no}}, token);
  ASSERT_EQ(coins.status, 200) << coins.body;
  const int spent = 3000 - std::stoi(split(coins.body, ':')[0]);
  const int committed = spent / 30;
  EXPECT_EQ(spent % 30, 0);
  EXPECT_GE(committed, acknowledged.load()) << "an acknowledged purchase was lost";
  EXPECT_LE(committed, acknowledged.load() + kWriters);
  auto info = split(client.post({{"command", "1"}, {"gpgs_id", "crash"}, {"gpgs_nickname", "C"},
                                 {"lang_code", "10"}, {"version", "zof225"}}).body, ':');
  ASSERT_EQ(info.size(), 24u);
  EXPECT_EQ(split(info[6], ',')[1], std::to_string(committed)) << "hooks and coins moved together";
  EXPECT_EQ(again.terminate(), 0) << "SIGTERM stops the server cleanly";
  EXPECT_EQ(run_audit(db), 0);
  drop_database(db);
}

INSTANTIATE_TEST_SUITE_P(Backends, Crash, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
