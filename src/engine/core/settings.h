// The persisted key-value store for the player's few settings: one JSON file in the user's
// data folder, replaced atomically on save so a crash mid-save leaves the old file intact.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// $XDG_DATA_HOME/<app>, by default ~/.local/share/<app>; created when missing.
std::filesystem::path user_data_dir(std::string_view app);

class Settings {
 public:
  // Reads `file` if it exists. A file that is not a JSON object is set aside as
  // "<file>.corrupt" with a warning on stderr, and the store starts empty.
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

 private:
  std::optional<std::filesystem::path> file_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
