// VIP: timed perks, the VIP word and the announcer bought with VP; VP packs bought with
// sushi, cheaper with a friend's code, whose owner gets a share and a mail.
#include <algorithm>
#include <cctype>
#include <vector>

#include "server/core/calendar.h"
#include "server/core/commands.h"
#include "server/core/lists.h"
#include "server/core/rules.h"
#include "server/core/text.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

// Rounds up, so one millisecond left still shows "1" and "0" means the time has run out.
std::string hours_left(std::int64_t until_ms, std::int64_t now_ms) {
  if (until_ms <= now_ms) return "0";
  return std::to_string((until_ms - now_ms + kHourMs - 1) / kHourMs);
}

// Buying again while a perk runs adds to what is left: with 5 hours remaining the new end is
// kPerkHours + 5 hours away. An expired perk starts from now.
void extend(std::int64_t& until_ms, std::int64_t now_ms) {
  until_ms = std::max(until_ms, now_ms) + kPerkHours * kHourMs;
}

bool is_hex_colour(std::string_view s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The reader finds fields by position, so their order is part of the reply. The word and colour
// set by cmd_vipinfo cannot contain a ';' that would shift them.
std::string vip_state(const Account& a, std::int64_t now) {
  return std::to_string(a.vp) + ";" + hours_left(a.perk1_until_ms, now) + ";" +
         hours_left(a.perk2_until_ms, now) + ";" + hours_left(a.word_until_ms, now) + ";" + a.vip_word + ";" +
         a.vip_color + ";" + hours_left(a.announcer_until_ms, now) + ";" + std::to_string(a.announcer);
}

// A friend's code pays its owner only for a buyer who has really played (the beginner course
// finished and a catch credited), once per buyer, and at most so many times a day per owner.
bool pays_friend_bonus(Ctx& ctx, const Account& buyer, const Account& owner) {
  // The checks on the loaded account come before the queries. A true result also records the
  // bonus, so the caller must call this once and then pay.
  if (buyer.beginner_check != "1") return false;
  const std::vector<std::int64_t> sizes = parse_counts(buyer.best_sizes, ctx.tables.fish.size());
  if (std::none_of(sizes.begin(), sizes.end(), [](std::int64_t size) { return size > 0; })) return false;
  // Looks up the buyer alone, so a buyer who has earned one owner a bonus earns none for a
  // different owner later.
  if (ctx.tx.query_one("SELECT owner_id FROM friend_bonuses WHERE buyer_id = $1", {buyer.id})) return false;
  // Rounds down to the start of the day. The second modulo keeps the remainder non-negative: with
  // a day of 10, a time of -3 gives remainder 7 and day start -10.
  const std::int64_t day_start = ctx.now_ms - ((ctx.now_ms % kDayMs) + kDayMs) % kDayMs;
  auto today = ctx.tx.query_one("SELECT COUNT(*) FROM friend_bonuses WHERE owner_id = $1 AND at_ms >= $2",
                                {owner.id, day_start});
  // The count excludes the current purchase, so a limit of 3 passes at counts 0, 1 and 2 and
  // refuses at 3.
  if (today && today->integer(0) >= ctx.limits.friend_bonuses_per_day) return false;
  ctx.tx.exec("INSERT INTO friend_bonuses (buyer_id, owner_id, at_ms) VALUES ($1, $2, $3)",
              {buyer.id, owner.id, ctx.now_ms});
  return true;
}

}  // namespace

std::string cmd_vipinfo(Ctx& ctx, const VipRequest& req) {
  Account& a = ctx.player();
  const int type = req.type;
  const std::string& param = req.param;
  const std::int64_t now = ctx.now_ms;
  auto buy = [&](std::int64_t vp, std::int64_t& until, const char* reason) {
    if (change_balance(ctx, a, Currency::vp, -vp, reason)) extend(until, now);
  };
  switch (type) {
    case 1:
      break;
    case 2:
      buy(kPerk1Vp, a.perk1_until_ms, "vip_perk1");
      break;
    case 3:
      buy(kPerk2Vp, a.perk2_until_ms, "vip_perk2");
      break;
    case 4:
      buy(kWordVp, a.word_until_ms, "vip_word");
      break;
    case 10:
      buy(kAnnouncerVp, a.announcer_until_ms, "vip_announcer");
      break;
    case 5: {
      const std::size_t cut = param.rfind(';');
      const std::string word = clean_player_text(param.substr(0, cut), kVipWordMaxChars);
      const std::string colour = cut == std::string::npos ? "" : param.substr(cut + 1);
      a.vip_word = word;
      a.vip_color = is_hex_colour(colour) ? colour : "D9D9D9";
      ctx.changed();
      break;
    }
    case 7:
    case 8:
    case 9: {
      const auto pack = static_cast<std::size_t>(type - 6);
      std::optional<Account> friend_account;
      if (auto code = parse_int32(param); code && *code != a.id && *code > 0)
        friend_account = load_account(ctx.tx, *code);
      const std::int64_t price = friend_account ? kPackSushiWithCode[pack] : kPackSushi[pack];
      if (!change_balance(ctx, a, Currency::sushi, -price, "vp_pack")) break;
      change_balance(ctx, a, Currency::vp, kPackVp[pack], "vp_pack");
      if (friend_account && pays_friend_bonus(ctx, a, *friend_account)) {
        const std::int64_t bonus = kPackVp[pack] * kFriendBonusPercent / 100;
        change_balance(ctx, *friend_account, Currency::vp, bonus, "vp_friend_code");
        send_mail(ctx.tx, *friend_account, a.nickname, now, 17, 0, "", std::to_string(bonus));
        save_account(ctx.tx, *friend_account);
      }
      break;
    }
    case 11:
      change_balance(ctx, a, Currency::vp, -kRerollVp, "vip_reroll");
      break;
    case 12:
      a.announcer = req.picture;
      ctx.changed();
      break;
    default:
      throw std::logic_error("vipinfo: request type " + std::to_string(type) + " was not checked");
  }
  ctx.changed();
  return vip_state(a, now);
}

namespace {

// What the VIP screen needs to confirm a friend's code: enough of the friend's name to know
// it, not the name of whichever account a number belongs to.
std::string masked_nickname(const std::string& nickname) {
  std::vector<std::string> points;
  for (std::size_t i = 0; i < nickname.size();) {
    std::size_t n = 1;
    while (i + n < nickname.size() && (static_cast<unsigned char>(nickname[i + n]) & 0xC0) == 0x80) ++n;
    points.push_back(nickname.substr(i, n));
    i += n;
  }
  // The first character, stars, and the last one of names of four or more.
  if (points.empty()) return "*";
  const bool keep_last = points.size() >= 4;
  std::string out = points.front();
  for (std::size_t i = 1; i < points.size() - (keep_last ? 1 : 0); ++i) out += '*';
  if (keep_last) out += points.back();
  return points.size() == 1 ? out + "*" : out;
}

}  // namespace

std::string cmd_vpcode_check(Ctx& ctx, const VpcodeRequest& req) {
  if (!req.code || *req.code <= 0) return "";
  auto row = ctx.tx.query_one("SELECT nickname FROM accounts WHERE id = $1", {std::int64_t{*req.code}});
  return row ? masked_nickname(row->text(0)) : "";
}

}  // namespace server::core
