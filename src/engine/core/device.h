// What the game asks of the device: platform, language, identity, model, screen, and the
// few actions (open a URL, quit, vibrate, keep awake). The headless device records actions.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings;

enum class Platform { Android, IPhone, Desktop, Editor };
enum class SystemLanguage { Korean, Japanese, ChineseTraditional, ChineseSimplified, English, Other };

class Device {
 public:
  virtual ~Device() = default;
  // Desktop builds are player platforms; Editor is the development environment (--dev).
  virtual Platform platform() const = 0;
  virtual SystemLanguage system_language() const = 0;
  // A random install id made on first launch and kept in a file of its own (install_id).
  virtual std::string unique_identifier() = 0;
  virtual std::string model() const = 0;
  virtual std::string operating_system() const = 0;
  virtual int screen_width() const = 0;
  virtual int screen_height() const = 0;
  virtual void open_url(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual bool quit_requested() const = 0;
  virtual void vibrate() = 0;
  virtual void keep_screen_awake(bool on) = 0;
};

// Reads the language of the environment (LC_ALL, LC_MESSAGES, LANG).
SystemLanguage system_language_from_environment();
// The language of a locale name: "ko_KR.UTF-8" Korean, "ja" Japanese; "zh_TW", "zh_HK", "zh_MO"
// and the script-tagged "zh-Hant", "zh_Hant_*" Traditional Chinese, other "zh" Simplified.
SystemLanguage system_language_of_locale(std::string_view locale);
// The install id: 32 hex digits in the file "install_id" beside the settings file, written
// atomically and apart from the settings, so damage to them never costs the player the id
// (and so the account). Made on first launch, or carried over from the "install_id" key of
// the settings where earlier versions kept it. A damaged id file is set aside as
// "install_id.corrupt", a new id made, and a reset note tells the player. An in-memory store
// keeps the id under that key.
std::string install_id(Settings& settings);
// The id file that goes with `settings_file`.
std::filesystem::path install_id_file(const std::filesystem::path& settings_file);

// A device without hardware: fixed answers (the language from the environment), and a
// record of what was asked of it.
class HeadlessDevice : public Device {
 public:
  HeadlessDevice(Settings& settings, int width = 720, int height = 1280);

  Platform platform() const override { return platform_; }
  SystemLanguage system_language() const override { return language_; }
  std::string unique_identifier() override;
  std::string model() const override { return "headless"; }
  std::string operating_system() const override;
  int screen_width() const override { return width_; }
  int screen_height() const override { return height_; }
  // Records the address and writes it to stderr: a headless run opens nothing.
  void open_url(const std::string& url) override;
  void quit() override { quit_ = true; }
  bool quit_requested() const override { return quit_; }
  void vibrate() override { ++vibrations_; }
  void keep_screen_awake(bool on) override { awake_ = on; }

  void set_platform(Platform p) { platform_ = p; }
  void set_language(SystemLanguage l) { language_ = l; }
  void set_screen(int width, int height) {
    width_ = width;
    height_ = height;
  }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  int vibrations() const { return vibrations_; }

 protected:
  // Adds the address to opened_urls() only (for devices that really open it).
  void record_url(const std::string& url) { opened_urls_.push_back(url); }

 private:
  Settings& settings_;
  Platform platform_ = Platform::Desktop;
  SystemLanguage language_ = system_language_from_environment();
  int width_;
  int height_;
  bool quit_ = false;
  bool awake_ = false;
  int vibrations_ = 0;
  std::vector<std::string> opened_urls_;
};

}  // namespace engine
