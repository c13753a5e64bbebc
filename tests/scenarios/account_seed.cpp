// account_seed: prepares the accounts of a scenario's embedded server before the scenario runs
// (rods with spare copies, rod levels, floats, sinkers, hooks, a coin balance, the language), so a script can
// start from a player who has played a while. Coin changes go through a ledger row, so the audit agrees.
// Usage: account_seed --db sqlite:PATH [--rods 2,1,0,...] [--rod-levels 1,3,...] [--floats ...]
//        [--weights ...] [--hooks ...] [--coins N] [--lang 23]
#include <CLI/CLI.hpp>

#include <iostream>

#include "server/store/store.h"

namespace {

struct Seed {
  std::string db;
  std::string rods, rod_levels, floats, weights, hooks;
  std::int64_t coins = -1;  // -1: leave the balance
  std::int64_t lang = -1;   // -1: leave the language
};

void apply(server::store::Tx& tx, const Seed& s) {
  const std::pair<const char*, const std::string*> lists[] = {{"rods", &s.rods},
                                                              {"rod_levels", &s.rod_levels},
                                                              {"floats", &s.floats},
                                                              {"weights", &s.weights},
                                                              {"hooks", &s.hooks}};
  for (const auto& [column, value] : lists)
    if (!value->empty()) tx.exec(std::string("UPDATE accounts SET ") + column + " = $1", {*value});
  if (s.lang >= 0) tx.exec("UPDATE accounts SET lang = $1", {s.lang});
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
