// Spawning saltline-server with posix_spawn; the listening address is read from its first line.
#include "server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support.h"

// Starts the server as a child process with its stdout on a pipe and its stderr in a log file, and
// blocks until the first output line gives the address. The constructor needs that line for url_,
// from which port is derived; log rereads the file on each call. kill_now and terminate both wait
// for the child and set pid_ to -1, so the destructor does not signal it again.
extern char** environ;

namespace server::test {

ServerProcess::ServerProcess(const std::string& db_url, const ProcessOptions& options) {
  log_file_ = (std::filesystem::temp_directory_path() /
               ("saltline-server-" + std::to_string(getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".log"))
                  .string();
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<std::string> args = options.prefix;
  for (const std::string& a :
       {std::string(SALTLINE_SERVER_BINARY), std::string("--listen"), std::string("127.0.0.1:0"),
        std::string("--db"), db_url, std::string("--threads"), std::to_string(options.threads),
        std::string("--log-level"), options.log_level})
    args.push_back(a);
  args.insert(args.end(), options.extra_args.begin(), options.extra_args.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = {"SALTLINE_ASSETS=" + fixtures_dir()};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("SALTLINE_ASSETS=", 0) != 0) env_text.emplace_back(*e);
  std::vector<char*> env;
  for (auto& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start " + args.front());
  }
  const auto read_line = [fd = out[0]] {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  };
  const std::string line = read_line();
  const std::size_t at = line.find("http://");
  if (at == std::string::npos) {
    close(out[0]);
    throw std::runtime_error("saltline-server did not report its address: " + line + " " + log());
  }
  url_ = line.substr(at);
  const bool admin = std::find(args.begin(), args.end(), "--admin-listen") != args.end();
  if (admin) {
    // The admin port follows the address within the next few lines.
    std::string admin_line;
    for (int i = 0; i < 5 && admin_line.find("admin listener") == std::string::npos; ++i)
      admin_line = read_line();
    const std::size_t port_at = admin_line.rfind(' ');
    if (admin_line.find("admin listener") == std::string::npos || port_at == std::string::npos) {
      close(out[0]);
      throw std::runtime_error("saltline-server did not report its admin port: " + admin_line + " " + log());
    }
    admin_port_ = static_cast<std::uint16_t>(std::stoi(admin_line.substr(port_at + 1)));
  }
  close(out[0]);
}

ServerProcess::~ServerProcess() {
  // The check matters because kill with -1 signals every process it may reach.
  if (pid_ > 0) kill_now();
  std::error_code ignored;
  std::filesystem::remove(log_file_, ignored);
}

void ServerProcess::kill_now() {
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

int ServerProcess::terminate() {
  ::kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ServerProcess::terminate_within(std::chrono::milliseconds wait) {
  ::kill(pid_, SIGTERM);
  const auto until = std::chrono::steady_clock::now() + wait;
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= until) {
      kill_now();
      return -2;
    }
    usleep(10000);
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::uint16_t ServerProcess::port() const {
  // The last colon is the one before the port; "http:" has an earlier one.
  return static_cast<std::uint16_t>(std::stoi(url_.substr(url_.rfind(':') + 1)));
}

std::string ServerProcess::log() const {
  std::ifstream in(log_file_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace server::test
