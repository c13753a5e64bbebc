// The numbers behind the server's rules: starting account, prices not in the tables,
// competitions, assists, VIP and catch checks. docs/server-rules.md explains each.
#pragma once

#include <array>
#include <cstdint>

#include "rules/catch_rules.h"
#include "rules/competition_rules.h"
#include "rules/vip_packs.h"

namespace server::core {

// The rules the fishing scene applies too live once in src/rules/.
using rules::base_pool;
using rules::entry_fee;
using rules::kBoatGround;
using rules::kCompetitionFish;
using rules::kEventGround;
using rules::kPoolFeePercent;
using rules::kPrizeSharePercent;
using rules::kSushiPrizeMinEntrants;
using rules::sushi_prize;

// Protocol.
inline constexpr const char* kProtocolVersion = "zof225";

// A new account.
inline constexpr std::int64_t kStartCoins = 3000;
inline constexpr std::int64_t kStartSushi = 10;
inline constexpr std::int64_t kStartNets = 3;
inline constexpr int kStartRod = 0;         // rod row given free and equipped
inline constexpr int kStartWaterlevel = 3;  // m
inline constexpr int kFallbackFloat = 3;
inline constexpr int kFallbackWeight = 2;
inline constexpr int kFallbackHook = 0;
inline constexpr std::size_t kNicknameMaxChars = 12;  // code points

// Buying: hooks come 1 to 100 per purchase.
inline constexpr int kHookCountMax = 100;

// Rod upgrade: one spare copy and level x this many coins.
inline constexpr std::int64_t kRodUpgradeCoinsPerLevel = 100000;

// Catches (points and the size charm: rules/catch_rules.h).
inline constexpr int kBaitsPerTrip = 5;
// The shortest fishing cycle: the first bite check 5 s after a cast (or the trip's start), a
// bite window and a fight that can end at once (a self-hooking fish, the landing net), the
// two-second landing, and a recast that can follow at once. Two catches, and a trip's start
// and its first catch, are at least this far apart.
inline constexpr std::int64_t kMinCatchIntervalMs = 7000;
inline constexpr std::int64_t kClaimWindowMs = 3000;
// update_catched_fish's extra field: the trip's record (rules/trip_record.h).
inline constexpr const char* kTripRecordField = "trip_record";
// A record's simulated time may run this far ahead of the wall time since its trip opened:
// the fishing scene counts steps from its start, a round trip before the seed arrives.
inline constexpr std::int64_t kRecordClockSlackMs = 2000;  // a catch and its coin claim pair up within
inline constexpr std::int64_t kMinTripMs = 60000;          // a used-up free trip renews after this
inline constexpr std::int64_t kTripMaxMs = 6LL * 3600 * 1000;

// Line losses by the fish's power (1 to 5); a snag (-1) loses hook and sinker.
inline constexpr double kLoseSinkerPower = 2.5;
inline constexpr double kLoseFloatPower = 4.0;

// Prize pools: the house seed counts a tenth for each entrant with a credited catch, in full
// from this many.
inline constexpr std::int64_t kSeedFullFromEntrants = 10;
// A player's place in a competition is exact up to this; beyond it the reply says "100+".
inline constexpr std::int64_t kPlacesCounted = 100;

// Competitions: lengths in minutes of grounds 1..10 (ground 9 holds the daily event, ground
// 10 the weekly boat).
inline constexpr std::array<int, 11> kGroundLengthMin = {0, 60, 60, 90, 90, 180, 180, 360, 360, 300, 1440};
inline constexpr int kEventStartHourUtc = 12;  // daily 12:00-17:00 UTC
inline constexpr int kBoatWeekdayUtc = 6;      // Saturdays (0 = Sunday), the whole day
// Assist rewards: coin ranges of assists 2..4, nets of assists 1..4, the rod chance of
// assist 4 (percent).
inline constexpr std::array<std::int64_t, 5> kAssistCoinsMin = {0, 0, 2000, 6000, 15000};
inline constexpr std::array<std::int64_t, 5> kAssistCoinsMax = {0, 0, 6000, 15000, 40000};
inline constexpr std::array<std::int64_t, 5> kAssistNets = {0, 1, 1, 2, 3};
inline constexpr int kAssistRodPercent = 5;
// Leaving a competition trip with baits left bars re-entry for this long.
inline constexpr std::int64_t kRestrictMs = 10LL * 60 * 1000;
// Catches of one competition fish that take a tenth off its rate.
inline constexpr int kStockCatchesPerTenth = 3;

// Rankings: the season is the calendar month (UTC); the ranking lists this many.
inline constexpr int kRankingSize = 50;

// Notices and chat.
inline constexpr std::int64_t kNoticeFreshMs = 10LL * 60 * 1000;
inline constexpr int kChatFirstLines = 20;
inline constexpr std::size_t kChatMaxChars = 100;
inline constexpr int kRecordsShown = 30;

// Assists 1..4: minutes, finish-now sushi.
inline constexpr std::array<int, 5> kAssistMinutes = {0, 60, 120, 240, 480};
inline constexpr std::array<int, 5> kAssistFinishSushi = {0, 1, 2, 4, 8};

// VIP (VP prices, hours bought).
inline constexpr std::int64_t kPerk1Vp = 50;
inline constexpr std::int64_t kPerk2Vp = 70;
inline constexpr std::int64_t kWordVp = 30;
inline constexpr std::int64_t kAnnouncerVp = 100;
inline constexpr std::int64_t kRerollVp = 10;
inline constexpr std::int64_t kPerkHours = 7 * 24;  // a week, as the buy labels say ("+7 days")
inline constexpr int kAnnouncerPictures = 137;
inline constexpr std::size_t kVipWordMaxChars = 16;
// VP packs 1..3: sushi price, with a friend's code, VP granted; the friend gets a tenth.
using rules::kFriendBonusPercent;
using rules::kPackSushi;
using rules::kPackSushiWithCode;
using rules::kPackVp;

// Shares 1..3: one-time coins.
inline constexpr std::int64_t kShareRewardCoins = 1000;

}  // namespace server::core
