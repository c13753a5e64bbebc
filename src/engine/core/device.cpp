// System language from the environment, the install id, and the headless device.
#include "engine/core/device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {

namespace {
// Taiwan, Hong Kong and Macau, and the script-tagged forms ("zh-Hant", "zh_Hant_TW"), with "_"
// or "-" between the parts.
bool is_traditional_chinese(std::string_view locale) {
  // The shortest match is "zh", a separator and two letters, as in "zh_TW"; the size check also
  // makes locale[2] valid to read.
  if (locale.size() < 5 || !locale.starts_with("zh") || (locale[2] != '_' && locale[2] != '-')) return false;
  const std::string_view rest = locale.substr(3);
  for (std::string_view tag : {"TW", "HK", "MO", "Hant"}) {
    if (!rest.starts_with(tag)) continue;
    // The tag must be a whole part: "zh_TW.UTF-8" leaves ".UTF-8" and matches, while "zh_TWX"
    // leaves "X" and does not.
    const std::string_view after = rest.substr(tag.size());
    if (after.empty() || after[0] == '_' || after[0] == '-' || after[0] == '.' || after[0] == '@')
      return true;
  }
  return false;
}
}  // namespace

SystemLanguage system_language_from_environment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The first variable that is set and not empty decides alone: with LC_ALL "C" the result is
    // Other, whatever LANG says.
    if (v && *v) return system_language_of_locale(v);
  }
  return SystemLanguage::Other;
}

SystemLanguage system_language_of_locale(std::string_view value) {
  if (value.starts_with("ko")) return SystemLanguage::Korean;
  if (value.starts_with("ja")) return SystemLanguage::Japanese;
  // Must come before the plain "zh" test, which would also accept "zh_TW" and make it Simplified.
  if (is_traditional_chinese(value)) return SystemLanguage::ChineseTraditional;
  if (value.starts_with("zh")) return SystemLanguage::ChineseSimplified;
  if (value.starts_with("en")) return SystemLanguage::English;
  return SystemLanguage::Other;
}

namespace {

constexpr std::string_view kLegacyKey = "install_id";  // where earlier versions kept the id
constexpr std::size_t kIdDigits = 32;

// Accepts lowercase digits only, the form new_id() writes; an id with "A" to "F" counts as
// damaged.
bool valid_id(std::string_view id) {
  return id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string new_id() {
  std::random_device rd;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (std::size_t i = 0; i < kIdDigits; ++i) id += kHex[rd() % 16];
  return id;
}

// The id in `file` (one line); nullopt when the file is absent, "" when it is damaged.
std::optional<std::string> read_id_file(const std::filesystem::path& file) {
  std::error_code ec;
  // With the error code, a failed lookup does not throw and counts as an absent file.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Drops the one line end that install_id() writes; anything more, such as a "\r", makes the id
  // invalid.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return valid_id(text) ? text : std::string();
}

}  // namespace

std::filesystem::path install_id_file(const std::filesystem::path& settings_file) {
  return settings_file.parent_path() / "install_id";
}

std::string install_id(Settings& settings) {
  // With no settings file there is no directory for an id file, so the id is stored in the
  // settings and later calls find it there.
  if (!settings.file()) {
    std::string id = settings.get_string(kLegacyKey);
    if (valid_id(id)) return id;
    id = new_id();
    settings.set_string(kLegacyKey, id);
    return id;
  }
  const std::filesystem::path file = install_id_file(*settings.file());
  const std::optional<std::string> stored = read_id_file(file);
  if (stored && !stored->empty()) return *stored;
  // A valid id has already returned, so a value here can only be the empty string that marks
  // damage.
  const bool damaged = stored.has_value();
  if (damaged) {
    auto aside = file;
    aside += ".corrupt";
    std::error_code ec;
    // The error code keeps a failed rename from throwing, so the player still gets an id.
    std::filesystem::rename(file, aside, ec);
  }
  // An id that earlier versions kept in the settings carries over; else a new install.
  std::string id = settings.get_string(kLegacyKey);
  // The old key is read but not cleared here, so it can also supply the id if the file is damaged
  // later.
  const bool carried_over = valid_id(id);
  if (!carried_over) id = new_id();
  write_file_atomically(file, id + "\n");
  // The warning and the note are for a lost id only; when the settings supplied a valid one, the
  // player does not start as new.
  if (damaged && !carried_over) {
    Log::warn("install id file " + file.string() + " is damaged; moved it to " + file.string() +
              ".corrupt and made a new id");
    settings.add_reset_note(
        "The player id on this device could not be read, so you start as a new player. The damaged id is "
        "kept in " +
        file.filename().string() + ".corrupt for support.");
  }
  return id;
}

// Keeps a reference to the settings, so they must outlive the device.
HeadlessDevice::HeadlessDevice(Settings& settings, int width, int height)
    : settings_(settings), width_(width), height_(height) {}

// Nothing is cached: each call goes through install_id() and reads the stored id again.
std::string HeadlessDevice::unique_identifier() { return install_id(settings_); }

std::string HeadlessDevice::operating_system() const {
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release;
}

void HeadlessDevice::open_url(const std::string& url) {
  record_url(url);
  std::cerr << "open address (not opened in a headless run): " << url << "\n";
}

}  // namespace engine
