// account_seed: prepares the accounts of a scenario's embedded server before the scenario runs
// (rods with spare copies, rod levels, floats, sinkers, hooks, a coin balance, the language, the best
// size of each fish caught, a competition re-entry bar), so a script can start from a player who has
// played a while. Coin changes go through a ledger row, so the audit agrees.
// Usage: account_seed --db sqlite:PATH [--rods 2,1,0,...] [--rod-levels 1,3,...] [--floats ...]
//        [--weights ...] [--hooks ...] [--coins N] [--lang 23] [--best-sizes 30,0,...]
//        [--restrict MAP:MINUTES]
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>

#include "server/store/store.h"

namespace {

struct Seed {
  std::string db;
  std::string rods, rod_levels, floats, weights, hooks, best_sizes;
  std::string restrict;     // "MAP:MINUTES": the re-entry bar of ground MAP, ending MINUTES from now
  std::int64_t coins = -1;  // -1: leave the balance
  std::int64_t lang = -1;   // -1: leave the language
};

void apply(server::store::Tx& tx, const Seed& s) {
  const std::pair<const char*, const std::string*> lists[] = {
      {"rods", &s.rods},       {"rod_levels", &s.rod_levels}, {"floats", &s.floats},
      {"weights", &s.weights}, {"hooks", &s.hooks},           {"best_sizes", &s.best_sizes}};
  for (const auto& [column, value] : lists)
    if (!value->empty()) tx.exec(std::string("UPDATE accounts SET ") + column + " = $1", {*value});
  if (s.lang >= 0) tx.exec("UPDATE accounts SET lang = $1", {s.lang});
  if (!s.restrict.empty()) {
    const auto colon = s.restrict.find(':');
    const std::int64_t map = std::stoll(s.restrict.substr(0, colon));
    const std::int64_t minutes = std::stoll(s.restrict.substr(colon + 1));
    const std::int64_t now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    tx.exec("UPDATE accounts SET restrict_map = $1, restrict_until_ms = $2",
            {map, now_ms + minutes * 60'000});
  }
  if (s.coins < 0) return;
  tx.exec("UPDATE accounts SET ledger_seq = ledger_seq + 1");
  tx.exec(
      "INSERT INTO ledger (account_id, seq, currency, delta, balance, reason, at_ms) "
      "SELECT id, ledger_seq, 'coin', $1 - coins, $1, 'test_grant', 0 FROM accounts",
      {s.coins});
  tx.exec("UPDATE accounts SET coins = $1", {s.coins});
}

}  // namespace

int main(int argc, char** argv) {
  Seed s;
  CLI::App app{"Prepares every account of a game-server database for a scenario.", "account_seed"};
  app.add_option("--db", s.db, "Database URL (sqlite:PATH)")->required();
  app.add_option("--rods", s.rods, "Owned rod counts, comma-separated, one per rod row");
  app.add_option("--rod-levels", s.rod_levels, "Rod levels, comma-separated");
  app.add_option("--floats", s.floats, "Owned float counts, comma-separated");
  app.add_option("--weights", s.weights, "Owned sinker counts, comma-separated");
  app.add_option("--hooks", s.hooks, "Owned hook counts, comma-separated");
  app.add_option("--best-sizes", s.best_sizes,
                 "Best size (cm) of each fish row caught, 0 = never, comma-separated");
  app.add_option("--restrict", s.restrict, "A re-entry bar MAP:MINUTES (the ground and the minutes it lasts)")
      ->check(CLI::Validator(
          [](const std::string& v) {
            const auto colon = v.find(':');
            const bool ok = colon != std::string::npos && colon > 0 && colon + 1 < v.size() &&
                            v.find_first_not_of("0123456789:") == std::string::npos &&
                            v.find(':', colon + 1) == std::string::npos;
            return ok ? std::string() : std::string("expected MAP:MINUTES, for example 2:5");
          },
          "MAP:MINUTES"));
  app.add_option("--coins", s.coins, "Coin balance")->check(CLI::NonNegativeNumber);
  app.add_option("--lang", s.lang, "Language code of the account (23, 22, 10, 5, 6)")
      ->check(CLI::IsMember({23, 22, 10, 5, 6}));
  CLI11_PARSE(app, argc, argv);
  try {
    auto db = server::store::open_database(s.db);
    auto conn = db->connect();
    conn->run(server::store::TxKind::write, [&](server::store::Tx& tx) { apply(tx, s); });
  } catch (const std::exception& e) {
    std::cerr << "account_seed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
