// The persisted key-value store for the player's few settings: one JSON file in the user's
// data folder, replaced atomically on save so a crash mid-save leaves the old file intact.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// $XDG_DATA_HOME/<app>, by default ~/.local/share/<app>; created when missing.
std::filesystem::path user_data_dir(std::string_view app);

// Writes `data` to `file` so that a crash leaves the whole old or the whole new file: a
// temporary file beside it, fsync, rename over the old one, fsync of the folder. Throws
// std::runtime_error saying what failed.
void write_file_atomically(const std::filesystem::path& file, const std::string& data);

class Settings {
 public:
  // Reads `file` if it exists. A file that is not a JSON object is set aside as
  // "<file>.corrupt" with a warning on stderr, the store starts empty, and a reset note says
  // so to the player.
  explicit Settings(std::filesystem::path file);
  // An in-memory store that never touches the disk.
  Settings() = default;

  bool has_key(std::string_view key) const;
  int get_int(std::string_view key, int fallback = 0) const;
  std::string get_string(std::string_view key, std::string fallback = {}) const;
  void set_int(std::string_view key, int value);
  void set_string(std::string_view key, std::string_view value);
  void remove(std::string_view key);
  // Writes the store: temporary file, fsync, rename over the old one, fsync of the folder.
  void save();

  const std::optional<std::filesystem::path>& file() const { return file_; }

  // What had to be reset at start-up (a damaged settings or install-id file), in words for the
  // player; the title shows them. take_reset_notes() hands them over once.
  void add_reset_note(std::string note) { reset_notes_.push_back(std::move(note)); }
  std::vector<std::string> take_reset_notes() { return std::exchange(reset_notes_, {}); }

 private:
  std::optional<std::filesystem::path> file_;
  std::vector<std::string> reset_notes_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
