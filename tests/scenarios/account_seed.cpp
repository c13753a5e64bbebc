// account_seed: prepares the accounts of a scenario's embedded server before the scenario runs
// (rods with spare copies, rod levels, floats, sinkers, hooks, a coin balance, the language, the best
// size of each fish caught, a competition re-entry bar, mails in the inbox, recent records), so a
// script can start from a player who has played a while. Coin changes go through a ledger row, so
// the audit agrees.
// Usage: account_seed --db sqlite:PATH [--rods 2,1,0,...] [--rod-levels 1,3,...] [--floats ...]
//        [--weights ...] [--hooks ...] [--coins N] [--lang 23] [--best-sizes 30,0,...]
//        [--restrict MAP:MINUTES] [--mail TYPE:MAP:RANK:COIN:SENDER:READ ...]
//        [--record FISH:SIZE:POINTS:MAP:ROD_LEVEL[:WORD:COLOUR] ...]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include "server/store/store.h"

namespace {

struct Seed {
  std::string db;
  std::string rods, rod_levels, floats, weights, hooks, best_sizes;
  std::string restrict;              // "MAP:MINUTES": the re-entry bar of ground MAP, ending MINUTES from now
  std::int64_t coins = -1;           // -1: leave the balance
  std::int64_t lang = -1;            // -1: leave the language
  std::vector<std::string> mails;    // "TYPE:MAP:RANK:COIN:SENDER:READ", oldest first
  std::vector<std::string> records;  // "FISH:SIZE:POINTS:MAP:ROD_LEVEL[:WORD:COLOUR]", newest first
};

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == sep)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// Dates a few minutes apart, going back from an evening, as the server writes them.
std::string date_text(std::size_t minutes_back) {
  const std::size_t minutes = 20 * 60 + 55 - minutes_back * 7;
  auto two = [](std::size_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return "2026-12-20 " + two(minutes / 60 % 24) + ":" + two(minutes % 60);
}

// Mails go to every account, numbered on from its last mail.
void add_mails(server::store::Tx& tx, const std::vector<std::string>& mails) {
  for (std::size_t i = 0; i < mails.size(); ++i) {
    const auto f = split(mails[i], ':');
    tx.exec("UPDATE accounts SET mail_seq = mail_seq + 1");
    tx.exec(
        "INSERT INTO mails (account_id, seq, send_user, send_date, type, map_no, rank_text, coin, is_read) "
        "SELECT id, mail_seq, $1, $2, $3, $4, $5, $6, $7 FROM accounts",
        {f[4], date_text(mails.size() - 1 - i), std::stoll(f[0]), std::stoll(f[1]), f[2], f[3],
         std::stoll(f[5])});
  }
}

// Records of the first account's catches with its equipped rig, a minute apart.
void add_records(server::store::Tx& tx, const std::vector<std::string>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto f = split(records[i], ':');
    const std::string word = f.size() == 7 ? f[5] + "," + f[6] : "0,D9D9D9";
    tx.exec(
        "INSERT INTO records (account_id, at_ms, line) SELECT id, $1, $2 || ',' || nickname || ',' || $3 || "
        "',' || rod_index || ',' || waterlevel || ',' || float_index || ',' || weight_index || ',' || "
        "hook_index || ',' || $4 FROM accounts ORDER BY id LIMIT 1",
        {std::int64_t{1'000'000} - static_cast<std::int64_t>(i) * 60'000, date_text(i),
         f[0] + "," + f[1] + "," + f[2] + "," + f[3], f[4] + "," + word});
  }
}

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
  add_mails(tx, s.mails);
  add_records(tx, s.records);
  if (s.coins < 0) return;
  tx.exec("UPDATE accounts SET ledger_seq = ledger_seq + 1");
  tx.exec(
      "INSERT INTO ledger (account_id, seq, currency, delta, balance, reason, at_ms) "
      "SELECT id, ledger_seq, 'coin', $1 - coins, $1, 'test_grant', 0 FROM accounts",
      {s.coins});
  tx.exec("UPDATE accounts SET coins = $1", {s.coins});
}

// Checks that a value has one of the allowed numbers of ":"-separated fields, none holding a ",",
// and that the fields meant as numbers are whole numbers.
CLI::Validator fields_check(std::vector<std::size_t> counts, std::vector<std::size_t> numbers,
                            const std::string& form) {
  return CLI::Validator(
      [=](const std::string& v) {
        const auto f = split(v, ':');
        bool ok = std::find(counts.begin(), counts.end(), f.size()) != counts.end() &&
                  v.find(',') == std::string::npos;
        for (std::size_t i : numbers)
          ok = ok && i < f.size() && !f[i].empty() &&
               f[i].find_first_not_of("0123456789") == std::string::npos;
        return ok ? std::string() : "expected " + form;
      },
      form);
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
  app.add_option("--mail", s.mails,
                 "A mail to every account, TYPE:MAP:RANK:COIN:SENDER:READ (READ 1 = read); repeat for more, "
                 "oldest first")
      ->check(fields_check({6}, {0, 1, 5}, "TYPE:MAP:RANK:COIN:SENDER:READ"));
  app.add_option("--record", s.records,
                 "A recent catch of the first account with its rig, FISH:SIZE:POINTS:MAP:ROD_LEVEL or with a "
                 "VIP word FISH:SIZE:POINTS:MAP:ROD_LEVEL:WORD:COLOUR; repeat for more, newest first")
      ->check(fields_check({5, 7}, {0, 1, 2, 3, 4}, "FISH:SIZE:POINTS:MAP:ROD_LEVEL[:WORD:COLOUR]"));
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
