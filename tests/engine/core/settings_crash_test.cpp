// The settings store survives a process killed in the middle of a save: the file on disk is
// always a whole old or new version, never a torn one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/settings.h"

namespace {

// The text saved with counter `n`: long enough that a torn write would show.
std::string payload(int n) { return std::string(20000 + n % 1000, static_cast<char>('a' + n % 26)); }

[[noreturn]] void save_forever(const std::filesystem::path& file, int ready_fd) {
  engine::Settings settings(file);
  for (int n = 1;; ++n) {
    settings.set_int("counter", n);
    settings.set_string("payload", payload(n));
    settings.save();
    if (n == 1) {
      const char byte = 1;
      (void)!::write(ready_fd, &byte, 1);
    }
  }
}

TEST(SettingsCrash, AKillDuringSaveLeavesAWholeOldOrNewFile) {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("saltline-settings-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "settings.json";
  std::mt19937 delays(rd());

  int last_counter = 0;
  for (int round = 0; round < 8; ++round) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_fds[0]);
      save_forever(file, pipe_fds[1]);
    }
    ::close(pipe_fds[1]);
    char byte = 0;
    ASSERT_EQ(::read(pipe_fds[0], &byte, 1), 1) << "the saving process did not start";
    ::close(pipe_fds[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 40)(delays)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const engine::Settings reread(file);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.corrupt")) << "round " << round;
    ASSERT_TRUE(reread.has_key("counter")) << "round " << round;
    const int counter = reread.get_int("counter");
    EXPECT_GE(counter, 1);
    EXPECT_EQ(reread.get_string("payload"), payload(counter)) << "round " << round << ", counter " << counter;
    last_counter = counter;
  }
  EXPECT_GE(last_counter, 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
