// Reading and writing account rows through one column table, so load, insert and save agree.
#include "server/core/account.h"

#include <array>
#include <variant>

namespace server::core {
namespace {

// Ties a column's SQL name to the Account field that holds it. The variant has one alternative for
// integer fields and one for string fields, and std::visit hands each caller the pointer with its
// real type. A field of a third type would need a new alternative here and its own branch in
// from_row.
struct Column {
  const char* name;
  std::variant<std::int64_t Account::*, std::string Account::*> member;
};

// The order is a contract: entry i is result column i in from_row and parameter i + 1 in the
// statements below. `id` must stay first, because both save functions start at index 1 and keep $1
// for the WHERE clause. A field left out of this table is neither loaded nor saved, and inserting
// an entry elsewhere is harmless since all the SQL is built from here.
const std::array kColumns = {
    Column{"id", &Account::id},
    Column{"login_hash", &Account::login_hash},
    Column{"token_hash", &Account::token_hash},
    Column{"nickname", &Account::nickname},
    Column{"nickname_key", &Account::nickname_key},
    Column{"country", &Account::country},
    Column{"lang", &Account::lang},
    Column{"coins", &Account::coins},
    Column{"sushi", &Account::sushi},
    Column{"vp", &Account::vp},
    Column{"nets", &Account::nets},
    Column{"rods", &Account::rods},
    Column{"floats", &Account::floats},
    Column{"weights", &Account::weights},
    Column{"hooks", &Account::hooks},
    Column{"rod_levels", &Account::rod_levels},
    Column{"best_sizes", &Account::best_sizes},
    Column{"rod_index", &Account::rod_index},
    Column{"waterlevel", &Account::waterlevel},
    Column{"float_index", &Account::float_index},
    Column{"weight_index", &Account::weight_index},
    Column{"hook_index", &Account::hook_index},
    Column{"fb_check", &Account::fb_check},
    Column{"tw_check", &Account::tw_check},
    Column{"gp_check", &Account::gp_check},
    Column{"beginner_check", &Account::beginner_check},
    Column{"ledger_seq", &Account::ledger_seq},
    Column{"mail_seq", &Account::mail_seq},
    Column{"trip_seq", &Account::trip_seq},
    Column{"trip_map", &Account::trip_map},
    Column{"trip_comp", &Account::trip_comp},
    Column{"trip_baits_used", &Account::trip_baits_used},
    Column{"trip_notices", &Account::trip_notices},
    Column{"trip_started_ms", &Account::trip_started_ms},
    Column{"trip_seed", &Account::trip_seed},
    Column{"trip_seed_ms", &Account::trip_seed_ms},
    Column{"trip_landings", &Account::trip_landings},
    Column{"trip_seed_baits", &Account::trip_seed_baits},
    Column{"trip_seed_rig", &Account::trip_seed_rig},
    Column{"catch_fish", &Account::catch_fish},
    Column{"catch_size", &Account::catch_size},
    Column{"catch_max_points", &Account::catch_max_points},
    Column{"catch_ms", &Account::catch_ms},
    Column{"catch_open", &Account::catch_open},
    Column{"claim_points", &Account::claim_points},
    Column{"claim_map", &Account::claim_map},
    Column{"claim_ms", &Account::claim_ms},
    Column{"claim_open", &Account::claim_open},
    Column{"notice_owed_ms", &Account::notice_owed_ms},
    Column{"notice_asked_ms", &Account::notice_asked_ms},
    Column{"notice_asked_fish", &Account::notice_asked_fish},
    Column{"restrict_map", &Account::restrict_map},
    Column{"restrict_until_ms", &Account::restrict_until_ms},
    Column{"assist_no", &Account::assist_no},
    Column{"assist_reward_kind", &Account::assist_reward_kind},
    Column{"assist_reward_row", &Account::assist_reward_row},
    Column{"assist_reward_amount", &Account::assist_reward_amount},
    Column{"assist_started_ms", &Account::assist_started_ms},
    Column{"perk1_until_ms", &Account::perk1_until_ms},
    Column{"perk2_until_ms", &Account::perk2_until_ms},
    Column{"word_until_ms", &Account::word_until_ms},
    Column{"vip_word", &Account::vip_word},
    Column{"vip_color", &Account::vip_color},
    Column{"announcer_until_ms", &Account::announcer_until_ms},
    Column{"announcer", &Account::announcer},
    Column{"created_ms", &Account::created_ms},
    Column{"chat_busy_until_us", &Account::chat_busy_until_us},
    Column{"banned_reason", &Account::banned_reason},
};

// Joined once, on first use, into "id, login_hash, token_hash, ..."; later calls share the same
// string.
const std::string& column_list() {
  static const std::string list = [] {
    std::string s;
    for (const Column& c : kColumns) {
      if (!s.empty()) s += ", ";
      s += c.name;
    }
    return s;
  }();
  return list;
}

// Reads by position, not by name, so the row must come from a SELECT whose list is exactly
// column_list().
Account from_row(const store::Row& row) {
  Account a;
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(a.*member)>;
          // `if constexpr` is required: the lambda is compiled for both pointer types, and a plain
          // `if` would also have to compile the text assignment for an integer field.
          if constexpr (std::is_same_v<T, std::string>)
            a.*member = row.text(i);
          else
            a.*member = row.integer(i);
        },
        kColumns[i].member);
  }
  return a;
}

// Element 0 is the id and element i belongs to kColumns[i], which is the numbering the INSERT and
// the full UPDATE expect.
std::vector<store::Value> values_of(const Account& a) {
  std::vector<store::Value> values;
  values.reserve(kColumns.size());
  for (const Column& c : kColumns) std::visit([&](auto member) { values.emplace_back(a.*member); }, c.member);
  return values;
}

}  // namespace

// An unknown id gives nullopt rather than an error; callers decide what a missing player means.
std::optional<Account> load_account(store::Tx& tx, std::int64_t id) {
  static const std::string sql = "SELECT " + column_list() + " FROM accounts WHERE id = $1";
  auto row = tx.query_one(sql, {id});
  if (!row) return std::nullopt;
  return from_row(*row);
}

// Takes the hash as stored, never the raw sign-in id; cmd_userinfo hashes the id before it calls
// this.
std::optional<Account> find_account_by_login(store::Tx& tx, const std::string& login_hash) {
  static const std::string sql = "SELECT " + column_list() + " FROM accounts WHERE login_hash = $1";
  auto row = tx.query_one(sql, {login_hash});
  if (!row) return std::nullopt;
  return from_row(*row);
}

// Placeholders count from 1 as SQL does, so three columns would give "$1, $2, $3". The id is part
// of the row and must be chosen beforehand, as cmd_userinfo does with next_counter.
void insert_account(store::Tx& tx, const Account& a) {
  static const std::string sql = [] {
    std::string placeholders;
    for (std::size_t i = 1; i <= kColumns.size(); ++i)
      placeholders += (i > 1 ? ", $" : "$") + std::to_string(i);
    return "INSERT INTO accounts (" + column_list() + ") VALUES (" + placeholders + ")";
  }();
  tx.exec(sql, values_of(a));
}

// Writes every column but the id, changed or not. Index 1 becomes "login_hash = $2", since $1 is
// the id from values_of. As an UPDATE it creates no row, so a new account has to go through
// insert_account first.
void save_account(store::Tx& tx, const Account& a) {
  static const std::string sql = [] {
    std::string sets;
    for (std::size_t i = 1; i < kColumns.size(); ++i) {
      if (i > 1) sets += ", ";
      sets += std::string(kColumns[i].name) + " = $" + std::to_string(i + 1);
    }
    return "UPDATE accounts SET " + sets + " WHERE id = $1";
  }();
  tx.exec(sql, values_of(a));
}

// Builds the SET list and its parameters side by side. If only coins and vp differ, the text is
// "coins = $2, vp = $3" and the values are the id, the new coins and the new vp. The row is picked
// by after.id and the id itself is not compared, so both arguments must describe the same account.
void save_account_changes(store::Tx& tx, const Account& before, const Account& after) {
  std::string sets;
  std::vector<store::Value> values{after.id};
  for (std::size_t i = 1; i < kColumns.size(); ++i) {
    std::visit(
        [&](auto member) {
          // Leaves only the lambda; the loop goes on with the next column.
          if (before.*member == after.*member) return;
          // The value is added before its placeholder is written, so values.size() is already its
          // parameter number: 2 for the first change, after the id.
          values.emplace_back(after.*member);
          if (!sets.empty()) sets += ", ";
          sets += std::string(kColumns[i].name) + " = $" + std::to_string(values.size());
        },
        kColumns[i].member);
  }
  // Without this an unchanged account would produce an UPDATE with an empty SET list, which is not
  // valid SQL.
  if (sets.empty()) return;
  // One statement text per set of changed columns, so each is prepared once and reused; sent
  // with the transaction's next statement.
  tx.exec_later("UPDATE accounts SET " + sets + " WHERE id = $1", values);
}

// Removes the competition entries, mails and ledger first and the account last, so at no step do
// rows in those three tables name an account that is already gone.
void delete_account(store::Tx& tx, std::int64_t id) {
  tx.exec("DELETE FROM comp_entries WHERE account_id = $1", {id});
  tx.exec("DELETE FROM mails WHERE account_id = $1", {id});
  tx.exec("DELETE FROM ledger WHERE account_id = $1", {id});
  tx.exec("DELETE FROM accounts WHERE id = $1", {id});
}

// cmd_userinfo draws new account ids from here.
std::int64_t next_counter(store::Tx& tx, const std::string& name) { return tx.next_id(name); }

}  // namespace server::core
