// System language from the environment, the install id, and the headless device.
#include "engine/core/device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>

#include "engine/core/settings.h"

namespace engine {

namespace {
// Taiwan, Hong Kong and Macau, and the script-tagged forms ("zh-Hant", "zh_Hant_TW"), with "_"
// or "-" between the parts.
bool is_traditional_chinese(std::string_view locale) {
  if (locale.size() < 5 || !locale.starts_with("zh") || (locale[2] != '_' && locale[2] != '-')) return false;
  const std::string_view rest = locale.substr(3);
  for (std::string_view tag : {"TW", "HK", "MO", "Hant"}) {
    if (!rest.starts_with(tag)) continue;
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
    if (v && *v) return system_language_of_locale(v);
  }
  return SystemLanguage::Other;
}

SystemLanguage system_language_of_locale(std::string_view value) {
  if (value.starts_with("ko")) return SystemLanguage::Korean;
  if (value.starts_with("ja")) return SystemLanguage::Japanese;
  if (is_traditional_chinese(value)) return SystemLanguage::ChineseTraditional;
  if (value.starts_with("zh")) return SystemLanguage::ChineseSimplified;
  if (value.starts_with("en")) return SystemLanguage::English;
  return SystemLanguage::Other;
}

std::string install_id(Settings& settings) {
  constexpr std::string_view kKey = "install_id";
  std::string id = settings.get_string(kKey);
  if (!id.empty()) return id;
  std::random_device rd;
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) id += kHex[rd() % 16];
  settings.set_string(kKey, id);
  settings.save();
  return id;
}

HeadlessDevice::HeadlessDevice(Settings& settings, int width, int height)
    : settings_(settings), width_(width), height_(height) {}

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
