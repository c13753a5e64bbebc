// The settings file: read at start, replaced atomically on save.
#include "engine/core/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace engine {

// Keeps a small JSON object in memory and mirrors it to one file. The constructor loads that file
// or, when its text is not a JSON object, tries to move it aside and starts empty. The getters and
// setters then work on the in-memory values alone, so changes reach the disk only when save()
// hands the whole object to write_file_atomically(). Failed writes throw, while an unreadable file
// ends in a warning and a note for the player.
std::filesystem::path user_data_dir(std::string_view app) {
  std::filesystem::path base;
  // A variable set to an empty string counts as unset, so it falls through to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  auto dir = base / std::string(app);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec)
    throw std::runtime_error("cannot make the data folder " + dir.string() + " (" + ec.message() +
                             "); set XDG_DATA_HOME to a folder you can write to");
  return dir;
}

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  // With an error code, a failed check does not throw: the file counts as missing and the store
  // stays empty.
  if (!std::filesystem::exists(*file_, ec)) return;
  std::ifstream in(*file_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text gives a discarded value that fails is_object(), so it
  // takes the same path as valid JSON of another kind, such as [1].
  auto parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  auto aside = *file_;
  aside += ".corrupt";
  // A later save() replaces whatever is at the original path, so the damaged text survives only if
  // it is moved first.
  std::filesystem::rename(*file_, aside, ec);
  if (ec)
    std::cerr << "warning: settings file " << file_->string() << " is unreadable and could not be moved to "
              << aside.string() << " (" << ec.message()
              << "); it is left as it is and default settings are used\n";
  else
    std::cerr << "warning: settings file " << file_->string() << " is unreadable; moved it to "
              << aside.string() << " and started with default settings\n";
  add_reset_note("Your settings could not be read and were reset: sound and vibration are on again.");
}

bool Settings::has_key(std::string_view key) const { return values_.contains(key); }

int Settings::get_int(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  // A value of another type counts as absent: a stored "7" or 7.5 gives the fallback.
  return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string Settings::get_string(std::string_view key, std::string fallback) const {
  auto it = values_.find(key);
  return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Settings::set_int(std::string_view key, int value) { values_[std::string(key)] = value; }
void Settings::set_string(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}
void Settings::remove(std::string_view key) { values_.erase(std::string(key)); }

namespace {
void write_all(int fd, const std::string& data, const std::filesystem::path& where) {
  std::size_t done = 0;
  // write() may take fewer bytes than asked. If 4 of 10 go out, the next call sends the remaining
  // 6 from offset 4.
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot write " + where.string() + ": " + std::strerror(errno));
    }
    done += static_cast<std::size_t>(n);
  }
}
}  // namespace

void write_file_atomically(const std::filesystem::path& file, const std::string& data) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  auto tmp = file;
  tmp += ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + tmp.string() + ": " + std::strerror(errno));
  try {
    write_all(fd, data, tmp);
    // The data must be on disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    if (::fsync(fd) != 0)
      throw std::runtime_error("cannot flush " + tmp.string() + ": " + std::strerror(errno));
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  if (std::rename(tmp.c_str(), file.c_str()) != 0)
    throw std::runtime_error("cannot replace " + file.string() + ": " + std::strerror(errno));
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // Syncing the folder makes the rename itself durable. A folder that cannot be opened is skipped,
  // since the file has already been replaced.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void Settings::save() {
  if (!file_) return;
  write_file_atomically(*file_, values_.dump(2) + "\n");
}

}  // namespace engine
