// The game's server link and the development-environment device.
#include "app/game/server_link.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/game/server_address.h"
#include "engine/core/settings.h"
#include "net/session.h"
#include "platform/http/url_policy.h"
#include "server/api/embedded_server.h"
#include "state/variables.h"

namespace app::game {

namespace {

constexpr const char* kEmbeddedDbFile = "server.db";  // in the game's data folder
constexpr int kEmbeddedThreads = 2;
// Longest wait at the end of a scripted frame; the transport's own limits end a dead transfer.
constexpr std::chrono::seconds kSettleMaxWait{60};

// A device that reports the development environment as its platform.
class DevelopmentDevice : public engine::Device {
 public:
  explicit DevelopmentDevice(std::unique_ptr<engine::Device> inner) : inner_(std::move(inner)) {}
  engine::Platform platform() const override { return engine::Platform::Editor; }
  engine::SystemLanguage system_language() const override { return inner_->system_language(); }
  std::string unique_identifier() override { return inner_->unique_identifier(); }
  std::string model() const override { return inner_->model(); }
  std::string operating_system() const override { return inner_->operating_system(); }
  int screen_width() const override { return inner_->screen_width(); }
  int screen_height() const override { return inner_->screen_height(); }
  void open_url(const std::string& url) override { inner_->open_url(url); }
  void quit() override { inner_->quit(); }
  bool quit_requested() const override { return inner_->quit_requested(); }
  void vibrate() override { inner_->vibrate(); }
  void keep_screen_awake(bool on) override { inner_->keep_screen_awake(on); }

 private:
  std::unique_ptr<engine::Device> inner_;
};

// A server.db that is not an SQLite database (it does not open with SQLite's header) is set
// aside as server.db.corrupt, as a damaged settings file is, and the title tells the player; the
// built-in server then starts afresh. False when there was nothing to set aside.
bool set_aside_unreadable_db(const std::filesystem::path& db, engine::Settings& settings) {
  static constexpr char kSqliteHeader[] = "SQLite format 3";  // 16 bytes with its terminating 0
  std::error_code ec;
  const auto size = std::filesystem::file_size(db, ec);
  if (ec || size == 0) return false;  // missing, or empty: SQLite makes a new database in it
  char head[sizeof kSqliteHeader] = {};
  std::ifstream(db, std::ios::binary).read(head, sizeof head);
  if (std::equal(head, head + sizeof head, kSqliteHeader)) return false;
  auto aside = db;
  aside += ".corrupt";
  std::filesystem::rename(db, aside, ec);
  if (ec) return false;  // left in place: the server's own error then says what is wrong
  std::cerr << "warning: the built-in server's database " << db.string() << " is not a database; moved it to "
            << aside.string() << " and started a new one\n";
  settings.add_reset_note("Your saved game could not be read and was set aside: you start as a new player.");
  return true;
}

// The hint for a database that would not open: the folder is worth checking only when the game
// cannot write there.
std::string folder_hint(const std::filesystem::path& folder) {
  if (::access(folder.c_str(), W_OK) != 0) return "\nCheck that " + folder.string() + " is writable, or play";
  return "\nPlay";
}

}  // namespace

ServerLink::ServerLink(GameSession& session, const GameOptions& options) {
  if (options.server) {
    address_ = game_address(*options.server);
    if (auto reason = platform::http::refusal_reason(address_))
      throw std::runtime_error("--server " + *options.server + ": " + *reason);
  } else {
    const std::filesystem::path db = engine::user_data_dir(kAppDataName) / kEmbeddedDbFile;
    server::api::ServerOptions server_options;
    server_options.listen = "127.0.0.1:0";
    server_options.db = "sqlite:" + db.string();
    server_options.threads = kEmbeddedThreads;
    server_options.log_level = server::api::LogLevel::warn;
    server_options.resources = session.engine().resources();           // one read of the tables for both
    if (options.seed) server_options.trip_seeds_from = *options.seed;  // a scripted run plays the same
    if (runs_on_virtual_clock(options)) {
      // A bot or a script plays minutes or hours of game time in seconds: the server's rules
      // that count time (a cast's length between catches, a trip record's clock against the
      // wall, competitions, re-entry bars) then run on the game's clock.
      const std::int64_t start_ms = options.bot_start_ms.value_or(server::api::system_clock()());
      server_options.clock = [start_ms, now = game_ms_] { return start_ms + now->load(); };
      session.add_settle_hook([now = game_ms_, &session] {
        now->store(static_cast<std::int64_t>(session.engine().clock().time_since_start() * 1000));
      });
    }
    set_aside_unreadable_db(db, session.engine().settings());
    embedded_ = std::make_unique<server::api::EmbeddedServer>();
    std::uint16_t port = 0;
    try {
      port = embedded_->start(server_options);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string("the built-in game server could not start: ") + e.what() +
                               folder_hint(db.parent_path()) + " against another server with --server URL");
    }
    address_ = "http://127.0.0.1:" + std::to_string(port) + std::string(kGameScriptPath);
  }
  ::game::variables.server_addres = address_;
  transport_.attach(session.engine());
  net_ = std::make_unique<::game::net::Session>(session.engine(), transport_);
  if (runs_on_virtual_clock(options)) {
    transport_.set_finish_at_settle_only(true);
    session.add_settle_hook([this] { transport_.settle(kSettleMaxWait); });
  }
}

ServerLink::~ServerLink() {
  net_.reset();
  if (embedded_) embedded_->stop();
}

std::unique_ptr<engine::Device> device_for(const GameOptions& options,
                                           std::unique_ptr<engine::Device> device) {
  if (!options.dev) return device;
  return std::make_unique<DevelopmentDevice>(std::move(device));
}

}  // namespace app::game
