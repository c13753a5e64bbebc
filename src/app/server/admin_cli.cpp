// The admin subcommands: parse, open the database, run the action in one write transaction,
// print what happened (or what to correct) and exit 0 or 1.
#include "app/server/admin_cli.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "server/api/admin_password.h"
#include "server/core/admin.h"
#include "server/core/calendar.h"
#include "server/store/store.h"

namespace server::app {
namespace admin = core::admin;

// Runs operator commands against the game's database from the command line. The constructor binds
// CLI11 options to the fields of this struct, parsing fills them, and run() reads them back, so a
// parse must come between the two. The struct lives on the heap and keeps its address, which the
// bound options depend on. run() deals with hash-password first, because it needs no database; the
// other commands share one connection and one Actor. Subcommands share fields such as player and
// reason, which works because one parse accepts a single action.
struct AdminCli::State {
  CLI::App* admin = nullptr;
  CLI::App *ban = nullptr, *unban = nullptr, *grant = nullptr, *mail = nullptr, *find = nullptr,
           *show = nullptr, *refusals = nullptr, *hash_password = nullptr;
  std::string db, reason, by;
  std::int64_t player = 0;
  admin::Amounts amounts;
  admin::MailSpec mail_spec;
  bool all = false;
  std::string name, install_id;
  std::optional<std::int64_t> id;
  double hours = 24;
  int limit = 20;
};

namespace {

// Wall-clock time, not a steady clock, because run() uses it both as the Actor's time and as the
// end of the refusals window.
std::int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// An explicit --by wins; otherwise the first variable that is set and not empty is used. SUDO_USER
// comes first so that a command run through sudo is logged under the login that called sudo, not
// under root. With --by ops the result is "cli:ops".
std::string operator_name(const std::string& by) {
  if (!by.empty()) return "cli:" + by;
  for (const char* variable : {"SUDO_USER", "USER", "LOGNAME"})
    if (const char* v = std::getenv(variable); v && *v) return std::string("cli:") + v;
  return "cli:unknown";
}

// An empty list is only reported here; the exit status is the caller's choice. find returns 1 for
// it, while refusals still returns 0.
void print_summaries(const std::vector<admin::PlayerSummary>& players) {
  if (players.empty()) {
    std::cout << "no player found" << std::endl;
    return;
  }
  std::cout << "no\tnickname\tcoins\tsushi\tvp\trefusals\tcreated\tbanned\n";
  for (const auto& p : players)
    std::cout << p.id << "\t" << p.nickname << "\t" << p.coins << "\t" << p.sushi << "\t" << p.vp << "\t"
              << p.refusals << "\t" << core::format_date_time(p.created_ms) << "\t"
              << (p.banned_reason.empty() ? "-" : p.banned_reason) << "\n";
  std::cout << std::flush;
}

// The "newest 50" note goes by the number of lines alone: 49 lines print "ledger (49)" and 50
// print "ledger (50, newest 50)". Nothing is flushed here, so the caller flushes after its last
// section.
void print_section(const char* title, const std::vector<std::string>& lines) {
  std::cout << title << " (" << lines.size() << (lines.size() >= 50 ? ", newest 50" : "") << ")\n";
  for (const auto& line : lines) std::cout << "  " << line << "\n";
}

}  // namespace

AdminCli::AdminCli(CLI::App& app) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.admin = app.add_subcommand(
      "admin", "Operators' console: ban, unban, grant, mail, find, show, refusals, hash-password");
  // Exactly one action must be given, otherwise parsing fails. The if chain in run() relies on
  // this.
  s.admin->require_subcommand(1, 1);
  // Every subcommand except hash-password gets --db through this helper. The environment variable
  // also satisfies required().
  const auto common = [&s](CLI::App* sub) {
    sub->add_option("--db", s.db, "Database URL (sqlite:PATH or postgresql://...)")
        ->required()
        ->envname("SALTLINE_SERVER_DB");
    return sub;
  };
  // For the actions that change something: --reason is mandatory there, while the reading commands
  // go through common alone.
  const auto acting = [&](CLI::App* sub) {
    common(sub);
    sub->add_option("--reason", s.reason, "Why (written to the audit log)")->required();
    sub->add_option("--by", s.by, "Operator's name for the audit log (default: the login name)");
    return sub;
  };
  s.ban = acting(s.admin->add_subcommand("ban", "Refuse every command of a player, showing them the reason"));
  s.ban->add_option("--player", s.player, "Player number")->required();
  s.unban = acting(s.admin->add_subcommand("unban", "Lift a ban"));
  s.unban->add_option("--player", s.player, "Player number")->required();
  s.grant = acting(s.admin->add_subcommand("grant",
                                           "Add (or with negative amounts take) coins, sushi or VP "
                                           "through the ledger"));
  s.grant->add_option("--player", s.player, "Player number")->required();
  s.grant->add_option("--coins", s.amounts.coins, "Coins to add (negative to take)");
  s.grant->add_option("--sushi", s.amounts.sushi, "Sushi to add (negative to take)");
  s.grant->add_option("--vp", s.amounts.vp, "VP to add (negative to take)");
  s.mail = acting(s.admin->add_subcommand("mail", "Send an inbox mail to one player or to every player"));
  auto* to_player = s.mail->add_option("--player", s.player, "Player number");
  auto* to_all = s.mail->add_flag("--all", s.all, "Every player who is not banned");
  // Giving both is a parse error. Giving neither passes the parser, so run() checks for that case.
  to_player->excludes(to_all);
  s.mail
      ->add_option("--type", s.mail_spec.type,
                   "Inbox message: 3 reward of --coin coins, 4 refund, 11 VIP club gift, 13 welcome gift, 16 "
                   "maintenance compensation, ... (2 to 17)")
      ->capture_default_str();
  s.mail->add_option("--coin", s.mail_spec.coin, "The amount the message shows")->capture_default_str();
  s.mail->add_option("--ground", s.mail_spec.ground, "The ground the message names (types 2, 14, 15)");
  s.mail->add_option("--rank", s.mail_spec.rank, "The place the message names (types 2, 14, 15)");
  s.mail->add_option("--from", s.mail_spec.from, "Sender's name")->capture_default_str();
  s.find = common(s.admin->add_subcommand("find", "Find players by number, name (its start) or install id"));
  // Bound to an optional, so run() can tell a missing --player from the number 0.
  auto* by_id = s.find->add_option("--player", s.id, "Player number");
  auto* by_name = s.find->add_option("--name", s.name, "Nickname or its start (case-insensitive)");
  auto* by_install =
      s.find->add_option("--install-id", s.install_id, "The game's install id (or game-services id)");
  // CLI11 applies an exclusion in both directions, so these two lines cover all three pairs and at
  // most one search key gets through.
  by_id->excludes(by_name)->excludes(by_install);
  by_name->excludes(by_install);
  s.show = common(
      s.admin->add_subcommand("show", "A player's balances, ledger, catches, refusals, mails and audit"));
  s.show->add_option("--player", s.player, "Player number")->required();
  s.hash_password =
      s.admin->add_subcommand("hash-password",
                              "Read the admin console's password from the standard input and print the "
                              "--admin-password-hash setting for it");
  s.refusals = common(s.admin->add_subcommand("refusals", "The players with the most refused catches"));
  s.refusals->add_option("--hours", s.hours, "Over the last so many hours")->capture_default_str();
  s.refusals->add_option("--limit", s.limit, "Players listed")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
}

// Defined here, where State is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
AdminCli::~AdminCli() = default;

bool AdminCli::parsed() const { return state_->admin->parsed(); }

int AdminCli::run() {
  State& s = *state_;
  // Must come before the database check, since this subcommand has no --db and s.db is empty.
  if (s.hash_password->parsed()) {
    std::string password;
    // At the end of input the string stays empty and is turned down by the length check below.
    std::getline(std::cin, password);
    if (password.size() < 12) {
      std::cerr << "saltline-server admin hash-password: give a password of at least 12 characters on the "
                   "standard input"
                << std::endl;
      return 1;
    }
    std::cout << api::hash_admin_password(password) << std::endl;
    return 0;
  }
  // "sqlite:" is 7 characters long, so "sqlite:/srv/game.db" gives the path "/srv/game.db". A
  // mistyped path ends here instead of reaching open_database; other URLs skip the check.
  if (s.db.rfind("sqlite:", 0) == 0 && !std::filesystem::exists(s.db.substr(7))) {
    std::cerr << "saltline-server admin: no database at " << s.db.substr(7)
              << "; give the path of the server's SQLite file" << std::endl;
    return 1;
  }
  try {
    auto database = store::open_database(s.db, store::StoreOptions{1});
    auto connection = database->connect();
    // Name and time are taken once, so whatever the action records carries the same operator and
    // moment.
    const admin::Actor actor{operator_name(s.by), now_ms()};
    // The bodies assign their result to a variable outside the lambda, which is read once run()
    // has returned. If run() throws, the success message after the call is skipped.
    const auto write = [&](const std::function<void(store::Tx&)>& body) {
      connection->run(store::TxKind::write, body, s.player);
    };
    const auto read = [&](const std::function<void(store::Tx&)>& body) {
      connection->run(store::TxKind::read, body);
    };
    if (s.ban->parsed()) {
      write([&](store::Tx& tx) { admin::ban(tx, actor, s.player, s.reason); });
      std::cout << "player " << s.player << " banned" << std::endl;
    } else if (s.unban->parsed()) {
      write([&](store::Tx& tx) { admin::unban(tx, actor, s.player, s.reason); });
      std::cout << "player " << s.player << " unbanned" << std::endl;
    } else if (s.grant->parsed()) {
      write([&](store::Tx& tx) { admin::grant(tx, actor, s.player, s.amounts, s.reason); });
      std::vector<admin::PlayerSummary> now;
      // Read back in a second transaction after the write, so the printed balances are the stored
      // ones, not a sum worked out here.
      read([&](store::Tx& tx) { now = admin::find(tx, admin::FindBy::id, std::to_string(s.player)); });
      print_summaries(now);
    } else if (s.mail->parsed()) {
      // Counts how often the option was given instead of testing s.player, whose default of 0
      // can't show whether it was.
      if (!s.all && s.mail->count("--player") == 0) {
        std::cerr << "saltline-server admin mail: give --player NO or --all" << std::endl;
        return 1;
      }
      std::int64_t sent = 0;
      // An empty recipient stands for every player.
      const std::optional<std::int64_t> to = s.all ? std::nullopt : std::optional<std::int64_t>(s.player);
      write([&](store::Tx& tx) { sent = admin::mail(tx, actor, to, s.mail_spec, s.reason); });
      std::cout << sent << (sent == 1 ? " mail" : " mails") << " sent" << std::endl;
    } else if (s.find->parsed()) {
      std::vector<admin::PlayerSummary> found;
      // The search kind and the text below are chosen in the same order: number, install id, name.
      // They must stay in step; --player 42 gives FindBy::id with the text "42".
      const admin::FindBy by = s.id                    ? admin::FindBy::id
                               : !s.install_id.empty() ? admin::FindBy::install_id
                                                       : admin::FindBy::name;
      const std::string text = s.id ? std::to_string(*s.id) : !s.install_id.empty() ? s.install_id : s.name;
      // Name is the fallback kind, so without this check a find with no key would search for an
      // empty name.
      if (!s.id && s.install_id.empty() && s.name.empty()) {
        std::cerr << "saltline-server admin find: give --player NO, --name TEXT or --install-id ID"
                  << std::endl;
        return 1;
      }
      read([&](store::Tx& tx) { found = admin::find(tx, by, text); });
      print_summaries(found);
      // A search without a match exits 1, so a shell script can test for it.
      return found.empty() ? 1 : 0;
    } else if (s.show->parsed()) {
      std::optional<admin::PlayerDetail> d;
      read([&](store::Tx& tx) { d = admin::detail(tx, s.player); });
      // An empty result means there is no such player, and nothing has been printed yet.
      if (!d) {
        std::cerr << "saltline-server admin show: no player number " << s.player << std::endl;
        return 1;
      }
      print_summaries({d->summary});
      std::vector<std::string> catches;
      for (const auto& [row, size] : d->best_sizes)
        catches.push_back("fish row " + std::to_string(row) + ": best " + std::to_string(size) + " cm");
      print_section("catches", catches);
      print_section("ledger", d->ledger);
      print_section("refused catches", d->refusals);
      print_section("mails", d->mails);
      print_section("admin actions", d->audit);
      std::cout << std::flush;
    } else if (s.refusals->parsed()) {
      std::vector<admin::PlayerSummary> top;
      // Multiplied as a double before the cast, so fractions of an hour count: 24 gives 86,400,000
      // ms and 0.5 gives 1,800,000 ms.
      const auto since = actor.now_ms - static_cast<std::int64_t>(s.hours * 3600 * 1000);
      read([&](store::Tx& tx) { top = admin::most_refused(tx, since, s.limit); });
      print_summaries(top);
    }
    return 0;
  } catch (const admin::AdminError& e) {
    std::cerr << "saltline-server admin: " << e.what() << std::endl;
    return 1;
  } catch (const std::exception& e) {
    // Failures to open or query the database end here too, with the same output and status as an
    // AdminError.
    std::cerr << "saltline-server admin: " << e.what() << std::endl;
    return 1;
  }
}

}  // namespace server::app
