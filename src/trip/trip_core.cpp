// The trip core's fixed step: the repeating bite checks and fish pulls, reeling, rod jerks,
// the bite window, the fight, the idle drift of slack, depth and load, the float on the
// water, and the result sequence with its landing.
#include "trip/trip_core.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/rod_levels.h"
#include "rules/catch_rules.h"
#include "trip/bite_rules.h"
#include "trip/fish_choice.h"

namespace trip {

namespace {
constexpr std::int64_t kFirstBiteCheckSteps = 250;  // 5 s after a cast
constexpr std::int64_t kFishPullEverySteps = 10;    // 0.2 s
constexpr float kSnagReach = 0.1f;                  // m above the bottom where a rig can snag
constexpr float kStunWindow = 0.4f;                 // s left in the window from which a strike stuns
constexpr float kNetReachZ = 36;                    // the net shows from this float z in
constexpr float kNetReach = 20;                     // world units the net brings the float in
constexpr float kNearBoatM = 12;
constexpr float kLandedZ = 20;
constexpr float kLandingS = 2;
constexpr float kQuickHitTimeMax = 7;  // s, with the VIP perk
constexpr float kHitTimeMax = 10;
// The float's body: a 0.6 m column that floats when its weight factor times the share under
// water outweighs gravity, slowed by the air's and the water's drag.
constexpr float kGravity = 9.81f;
constexpr float kFloatHeight = 0.6f;
constexpr float kAirDrag = 0.5f, kWaterDrag = 1.5f;

std::int64_t steps_of(float seconds) {
  // Rounds to the nearest step and gives at least one, so a delay counted from the current step
  // ends in a later one.
  return std::max<std::int64_t>(1, std::llround(seconds / TripCore::kStepS));
}

template <typename T>
const T* row_of(const std::vector<T>* rows, int i) {
  // A missing table and an index out of range both give nullptr; the rig readers below then leave
  // their fields as they were. The pointer refers into the table itself, so it holds only while
  // the table is not resized.
  return rows && i >= 0 && static_cast<std::size_t>(i) < rows->size() ? &(*rows)[static_cast<std::size_t>(i)]
                                                                      : nullptr;
}

void normalize(Vec3& v) {
  const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A zero vector stays zero instead of being divided by zero.
  if (n > 0) v = {v.x / n, v.y / n, v.z / n};
}
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
}  // namespace

void read_sea(Rig& rig, const TripTables& tables, const rules::TripConditions& conditions) {
  rig.wind_speed = conditions.wind_speed;
  rig.tide_power = conditions.tide_power;
  // Upper end of the random waits between bite checks; the lower end is 2 s in each draw.
  rig.hit_time_max = conditions.target_perk ? kQuickHitTimeMax : kHitTimeMax;
  rig.rod_lv = conditions.rod_lv;
  if (const game::MapItem* ground = row_of(tables.maps, conditions.ground))
    rig.water_level_angle = ground->water_level;
}

void read_gear(Rig& rig, const TripTables& tables, const rules::TripConditions& conditions,
               const rules::CastGear& gear) {
  if (const game::RodItem* row = row_of(tables.rods, gear.rod)) {
    // Raised on a copy, so the shared table is not changed. When rods_at_level says the table
    // already carries the levels, raising again would count them twice.
    game::RodItem rod = *row;
    if (!tables.rods_at_level) data::raise_rod_for_level(rod, conditions.rod_lv);
    rig.groggy_time_max = static_cast<float>(rod.groggy1);
    rig.groggy_resettime_max = static_cast<float>(rod.groggy2);
    rig.rill_power = rod.rill_power;
    rig.road_power = rod.road_power;
    rig.road_sensitive = rod.road_sensitive;
    rig.road_height = rod.road_height;
    rig.line_gage_max = rod.line_gage_max;
  }
  if (const game::FloatItem* f = row_of(tables.floats, gear.float_row)) {
    rig.bouy_power = f->bouy_power;
    rig.bouy_weight = f->weight;
    rig.bouy_sensitive = f->sensitive;
  }
  if (const game::WeightItem* w = row_of(tables.weights, gear.sinker)) {
    rig.bouy2_weight = w->bouy2_weight;
    rig.bouy2_tide_value = w->tide_value;
  }
  rig.set_water_level = static_cast<float>(gear.depth_m);
  // Start position of the float, worked out from the values read above, so it has to come last.
  // Float weight 10, road_height 500 and wind 10 give z = (10 + 10) * 0.9 * 3 = 54.
  rig.buoy_default = {0, 5, (rig.bouy_weight + rig.road_height * 0.02f) * ((100 - rig.wind_speed) / 100) * 3};
}

TripCore::TripCore(const TripTables& tables, const rules::TripConditions& conditions, std::uint64_t seed)
    : tables_(tables), conditions_(conditions), random_(seed) {
  // The counts are the trip's own copies and change as it runs. Gear is not read here but at the
  // first cast. Random draws all come from random_, so adding, dropping or reordering one changes
  // the rest of the trip for the same seed.
  s_.counts = {conditions.base_bait, conditions.prehit_count, conditions.nets, conditions.target_fish_count};
  read_sea(s_.rig, tables_, conditions);
}

bool TripCore::happened(TripEvent e) const {
  // Holds only the events since the last clear, which step(), bite_check_now() and fish_pull_now()
  // do on entry; ask before the next of them.
  return std::find(events_.begin(), events_.end(), e) != events_.end();
}

const game::FishItem* TripCore::fish_at(int row) const { return row_of(tables_.fish, row); }

// ---- Inputs ----

bool TripCore::cast(const rules::CastGear& gear) {
  // After the first cast, another is taken only once the result of the previous one is open.
  if (cast_once_ && !s_.result.is_result_open) return false;
  s_.rig.hook_index = gear.hook;
  // Only the first cast reads the rod, float, sinker and depth; later casts take just the hook
  // from `gear` and keep the rest of the rig.
  if (!cast_once_) {
    read_rig(gear);
    cast_once_ = true;
  } else {
    reset_for_cast();
  }
  // Without bait the cast goes straight to the result, and no bite check is scheduled.
  if (s_.counts.base_bait <= 0) {
    s_.result.is_result = true;
  } else {
    schedule_bite_checks(kFirstBiteCheckSteps, random_.U(2, s_.rig.hit_time_max));
  }
  return true;
}

bool TripCore::strike() {
  if (!cast_once_ || s_.fight.is_hit || s_.result.is_result) return false;
  // Only a flag: the next step() acts on it and clears it, so one strike counts in one step.
  s_.controls.is_rod_btn = true;
  return true;
}

bool TripCore::reel(bool pressed) {
  // A press needs the reel to be shown, but a release is accepted even after it has been hidden.
  if (pressed && !s_.controls.reel_shown) return false;
  if (pressed == s_.controls.is_reel_btn) return false;
  s_.controls.is_reel_btn = pressed;
  return true;
}

bool TripCore::net() {
  if (!s_.controls.net_shown || s_.counts.nets < 1 || s_.result.is_result) return false;
  s_.counts.nets -= 1;
  // Moves the float towards the rod. From z 36 almost straight ahead it comes to about 16, which
  // the next step_fight() takes as landed.
  move_local(0, 0, kNetReach);
  s_.controls.net_shown = s_.counts.nets >= 1;
  return true;
}

void TripCore::read_rig(const rules::CastGear& gear) {
  read_gear(s_.rig, tables_, conditions_, gear);
  const float wind = s_.rig.wind_speed;
  // The slack starts between half the wind speed and the wind speed, so calm air starts with none.
  s_.line.remain = random_.U(0.5f * wind, wind);
  s_.line.buoyancy_weight = 2 + s_.rig.bouy_power * 0.2f;
  s_.line.position = s_.rig.buoy_default;
  s_.line.velocity_y = 0;
}

void TripCore::reset_for_cast() {
  // Clears what the last result left behind. Baits, nets and landed target fish are not touched,
  // as they count for the whole trip.
  s_.result.is_result = s_.result.is_result_open = s_.result.is_result_setting = false;
  s_.result.result_type = kNoResult;
  s_.result.is_catch_time = 0;
  s_.line.line_gage = 0;
  s_.fight.fish_power_random = 0;
  s_.line.water_level = 0;
  s_.line.rod_angle = 90;
  s_.fight.is_finish_power = false;
  s_.result.is_dbreq = false;
  // Has to equal the default exactly, because step_rod_jerk() compares the two to tell whether a
  // window has begun to run.
  s_.bite.hit_count = s_.bite.hit_count_default;
  s_.line.position = s_.rig.buoy_default;
  s_.line.velocity_y = 0;
  s_.line.buoyancy_weight = 2 + s_.rig.bouy_power * 0.2f;
  s_.line.remain = random_.U(0.5f * s_.rig.wind_speed, s_.rig.wind_speed);
  // Lets step_fight() take one bait for the next hooked fish.
  s_.fight.is_bait_minus = false;
  s_.controls.reel_shown = s_.controls.net_shown = false;
}

void TripCore::schedule_bite_checks(std::int64_t first_steps, float every_s) {
  // An absolute step number; -1 in a due field switches the call off. The first delay is in steps,
  // the repeat in seconds.
  s_.bite.bite_check_due = steps_ + first_steps;
  s_.bite.bite_check_every = steps_of(every_s);
}

// ---- The step ----

void TripCore::step() {
  // The order below matters. A strike moves the rod before the bite window judges it, a fish
  // hooked there fights in this same step, and a result set by either goes to step_result()
  // instead of step_idle().
  events_.clear();
  run_due_calls();
  step_reel();
  if (s_.line.auto_reel) step_auto_reel();
  if (s_.controls.is_rod_btn) step_rod_jerk();
  if (s_.bite.pre_hit) step_bite_window();
  if (s_.fight.is_hit) step_fight();
  if (s_.result.is_result)
    step_result();
  else
    step_idle();
  // Cleared only after step_idle(), which uses it to hold the rod up during the step of the jerk.
  s_.controls.is_rod_btn = false;
  step_float();
  ++steps_;
}

void TripCore::bite_check_now() {
  events_.clear();
  bite_check();
}

void TripCore::fish_pull_now() {
  events_.clear();
  fish_pull();
}

void TripCore::run_due_calls() {
  if (s_.bite.bite_check_due >= 0 && steps_ >= s_.bite.bite_check_due) {
    // The next check is set before the call because start_bite() switches it off with -1; the
    // other way round would arm it again during the bite.
    s_.bite.bite_check_due = steps_ + s_.bite.bite_check_every;
    bite_check();
  }
  if (s_.fight.fish_pull_due >= 0 && steps_ >= s_.fight.fish_pull_due) {
    s_.fight.fish_pull_due = steps_ + kFishPullEverySteps;
    fish_pull();
  }
}

void TripCore::move_local(float right, float up, float forward) {
  // The float faces the rod at the origin: forward points at it, right = up x forward.
  Vec3 f{-s_.line.position.x, -s_.line.position.y, -s_.line.position.z};
  normalize(f);
  Vec3 world_up{0, 1, 0};
  // With the float almost straight above or below the rod, the usual up direction would be
  // parallel to forward and give no right vector, so z stands in.
  if (std::abs(f.y) > 0.9999f) world_up = {0, 0, 1};
  Vec3 r = cross(world_up, f);
  normalize(r);
  const Vec3 u = cross(f, r);
  // Up is square to the line towards the rod, not the world's y, so a vertical move can shift x
  // and z a little. Negative `forward` takes the float away from the rod.
  s_.line.position.x += r.x * right + u.x * up + f.x * forward;
  s_.line.position.y += r.y * right + u.y * up + f.y * forward;
  s_.line.position.z += r.z * right + u.z * up + f.z * forward;
}

void TripCore::lose_tackle(float power) {
  // Reported once per cast; reset_for_cast() clears the flag. The power is -1 for a snag and the
  // fish's power for a lost line.
  if (s_.result.is_dbreq) return;
  s_.result.is_dbreq = true;
  s_.result.lost_power = power;
  emit(TripEvent::TackleLost);
}

void TripCore::step_reel() {
  if (!s_.controls.is_reel_btn) return;
  const float dt = kStepS;
  // Reeling takes in slack first and moves the float only once none is left. A rill_power of 200
  // takes 2 per second.
  s_.line.remain += -(s_.rig.rill_power / 100) * dt;
  if (s_.line.remain < 0) {
    s_.line.remain = 0;
    move_local(0, 0, (s_.rig.rill_power / 100) * dt);
  }
  s_.line.rod_angle -= 90 * dt;
  if (s_.line.rod_angle <= 0) s_.line.rod_angle = 0;
}

void TripCore::step_auto_reel() {
  const float dt = kStepS;
  // Runs at a tenth of the reel's speed on the slack and a twentieth on the float, both at once.
  // step_idle() switches it on and off.
  s_.line.remain += -0.1f * s_.rig.rill_power / 100 * dt;
  move_local(0, 0, 0.05f * s_.rig.rill_power / 100 * dt);
}

void TripCore::step_rod_jerk() {
  // Negative when the lift of the rod exceeds the slack, so that the jerk reaches the rig.
  s_.line.remain_temp = s_.line.remain - rod_lift();
  if (s_.line.remain_temp < 0) {
    if (s_.line.position.y <= 2) move_local(0, s_.line.remain_temp, 0);
    // Raises the slack to the lift: slack 1 and lift 3 give -2, so 3. It is left alone in an open
    // window, where step_bite_window() next needs slack of at most 0.7 of the lift to hook the
    // fish.
    if (!s_.bite.pre_hit) s_.line.remain -= s_.line.remain_temp;
    // The bait rises less the farther out it is: -2 at distance 20 lifts it 2 / (20 / 5) = 0.5 m.
    s_.line.water_level += s_.line.remain_temp / (distance() / 5);
  }
  s_.line.rod_angle = 60;
  emit(TripEvent::RodJerk);
  // A jerk with no bite window open misses; one in the window's first step strikes.
  if (!s_.bite.pre_hit && s_.bite.hit_count == s_.bite.hit_count_default) emit(TripEvent::Miss);
}

// ---- Bites ----

void TripCore::bite_check() {
  if (!choose_fish()) return;
  size_the_fish();
  // Tested after the choice and the sizing, so bite_check_now() during an open window still
  // replaces the fish and uses up draws, but starts no second bite.
  if (s_.bite.pre_hit || s_.result.is_result) return;
  start_bite();
}

bool TripCore::choose_fish() {
  const game::MapItem* ground = row_of(tables_.maps, conditions_.ground);
  if (!tables_.fish || !ground) return false;
  WeighingInputs in;
  in.ground = conditions_.ground;
  in.water_level = s_.line.water_level;
  in.bottom_depth = bottom_depth();
  in.distance = distance();
  in.tide_power = s_.rig.tide_power;
  in.target_fish_index = conditions_.target_fish_index;
  in.target_fish_count = s_.counts.target_fish_count;
  in.target_perk = conditions_.target_perk;
  in.big_fish_perk = conditions_.big_fish_perk;
  in.now_time = conditions_.now_time;
  in.base_bait = s_.counts.base_bait;
  in.rod_lv = conditions_.rod_lv;
  in.fish12_catch_rate = conditions_.fish12_catch_rate;
  const Weighing w = weigh_candidates(*tables_.fish, *ground, in);
  s_.bite.water_level_type = w.water_level_type;
  // With no candidates the values of the last successful weighing are kept.
  if (!w.candidates.empty()) s_.bite.same_rate = w.same_rate;
  if (!w.buffs.empty()) s_.bite.fish_buff = w.buffs.back();
  if (w.candidates.empty()) return false;
  s_.bite.prev_fish_index = s_.bite.fish_index;
  const Draw d = draw_candidate(w.candidates, random_);
  s_.bite.fish_random_value = d.value;
  // Position in this check's candidate list, which differs from one check to the next. Use
  // fish_row for the row in the fish table and catched_fish_index for the fish number.
  s_.bite.fish_index = d.index;
  s_.fish.fish_row = w.rows[static_cast<std::size_t>(d.index)];
  s_.fish.catched_fish_index = w.candidates[static_cast<std::size_t>(d.index)].index;
  return true;
}

void TripCore::size_the_fish() {
  // Not checked for null: fish_row comes from the choose_fish() call just before, so call this
  // only after that returned true.
  const game::FishItem& c = *fish_at(s_.fish.fish_row);
  static const game::HookItem kNoHook{};
  const game::HookItem* hook = row_of(tables_.hooks, s_.rig.hook_index);
  const game::HookItem& h = hook ? *hook : kNoHook;
  // With a set depth of 10 m this holds from 9 m up to, but not at, 10 m.
  const bool last_metre =
      s_.rig.set_water_level - 1 <= s_.line.water_level && s_.line.water_level < s_.rig.set_water_level;
  const bool dedicated = h.fish_index == c.index;
  s_.fish.hook_count = catch_multiplier(h, c.index, last_metre, random_);

  SizeInputs in;
  in.distance = distance();
  in.competition_factor = competition_size_factor(std::to_string(conditions_.competition_group), c.index);
  in.bonus = size_bonus(dedicated, s_.counts.prehit_count, conditions_.rank_bonus, last_metre);
  in.time_ratio = conditions_.competition_time_ratio;
  in.big_fish_charm = conditions_.big_fish_charm;
  s_.fish.fish_size = fish_size_of(c, in, random_).size;

  const int target = conditions_.target_fish_index;
  const bool self_hooking = c.index == target && (h.fish_index == target || s_.rig.hook_index == 0);
  const FightParams p = fight_params(c, s_.fish.fish_size, s_.fish.hook_count, self_hooking);
  s_.fish.fish_finish_power_rate = p.finish_power_rate;
  s_.fish.fish_rank = p.fish_rank;
  s_.fish.fish_power = p.fish_power;
  s_.fish.fish_active_power = p.active_power;
  s_.fish.fish_active_line = p.active_line;
  s_.fish.fish_active_rate = p.active_rate;
  s_.fish.fish_maxpower_rate = p.maxpower_rate;
}

void TripCore::start_bite() {
  s_.bite.pre_hit = true;
  // No further checks while the window is open; step_bite_window() schedules them again if the
  // bite is let pass.
  s_.bite.bite_check_due = -1;
  const float dip = random_.U(0, s_.fish.fish_power * s_.rig.bouy_sensitive);
  move_local(0, -dip, 0);

  const float bottom = bottom_depth();
  const float set = s_.rig.set_water_level;
  if (s_.line.water_level < set - 1) {
    // The bait follows the dip by at most 1.5 m and stops at the last metre or the bottom. Set
    // depth 10, bait at 7 and a dip of 2 give 8.5.
    s_.line.water_level = std::min(s_.line.water_level + std::min(dip, 1.5f), set - 1);
    s_.line.water_level = std::min(s_.line.water_level, bottom);
  }
  // From the set depth or below, the bait comes up instead, but no higher than the top of the last
  // metre: 10.2 with a dip of 2 gives 9.
  if (s_.line.water_level >= set) s_.line.water_level = std::max(s_.line.water_level - dip, set - 1);
  emit(TripEvent::BiteStarted);

  const game::MapItem* ground = row_of(tables_.maps, conditions_.ground);
  const bool snaggy_bottom = ground && (ground->rock || ground->coral || ground->grass);
  // The random number is drawn only when the rig is at a snaggy bottom. A fish that hooks itself
  // does not snag.
  if (bottom - s_.line.water_level < kSnagReach && snaggy_bottom && random_.RandInt(0, 10) <= 2 &&
      !s_.fight.is_hit && s_.fish.fish_active_rate == 0) {
    s_.controls.is_rod_btn = false;
    s_.result.is_result = true;
    s_.result.result_type = kSnagged;
    // The window closes in the step that opened it, so BiteStarted and BiteEnded can come
    // together.
    s_.bite.pre_hit = s_.fight.is_hit = false;
    emit(TripEvent::BiteEnded);
    // Taken here because no fight follows to take the bait.
    s_.counts.base_bait -= 1;
    lose_tackle(-1);
  }
}

void TripCore::step_bite_window() {
  // The window counts on the clock from the bite, wherever the swell carries the float.
  if (!(s_.bite.hit_count > 0)) return;
  s_.bite.hit_count -= kStepS;
  if (s_.bite.hit_count < 0) {
    s_.bite.pre_hit = false;
    emit(TripEvent::BiteEnded);
    s_.bite.hit_count = s_.bite.hit_count_default;
    // Two separate draws: the wait until the next check, and the interval of the checks after it.
    const float first = random_.U(2, s_.rig.hit_time_max);
    const float every = random_.U(2, s_.rig.hit_time_max);
    s_.bite.bite_check_due = steps_ + steps_of(first);
    s_.bite.bite_check_every = steps_of(every);
    // Each bite let pass adds 0.1 to the size bonus of later fish but brings the theft below
    // closer. The limit is drawn anew each time, so fewer than five never lose the bait.
    s_.counts.prehit_count += 1;
    if (s_.counts.prehit_count >= random_.RandInt(5, 8)) {
      s_.controls.is_rod_btn = false;
      s_.result.is_result = true;
      s_.result.result_type = kBaitStolen;
      s_.fight.is_hit = false;
      s_.counts.base_bait -= 1;
    }
    return;
  }
  // A strike hooks only on a nearly taut line; with more slack the window simply runs on. A fish
  // with active rate 1 needs no strike.
  const bool jerk_on_taut_line = s_.controls.is_rod_btn && s_.line.remain <= 0.7f * rod_lift();
  if (!(jerk_on_taut_line || s_.fish.fish_active_rate == 1)) return;
  s_.bite.pre_hit = false;
  emit(TripEvent::BiteEnded);
  s_.fight.is_hit = true;
  // An early strike, with 0.4 s or more left, stuns the fish; a stun already running is kept.
  s_.fight.is_groggy = s_.bite.hit_count >= kStunWindow || s_.fight.is_groggy;
  emit(s_.bite.hit_count >= kStunWindow ? TripEvent::HookedStunned : TripEvent::Hooked);
  s_.fight.groggy_time = s_.fight.groggy_resettime = 0;
  // Starts midway, since both 0 and the maximum lose the line. It must be set before step_fight()
  // runs later in this step, because reset_for_cast() left it at 0.
  s_.line.line_gage = 0.5f * s_.rig.line_gage_max;
  s_.fight.fish_pull_due = steps_ + 1;
}

// ---- The fight ----

void TripCore::fish_pull() {
  // Both values hold until the next pull, and step_fight() applies them in every step between.
  s_.fight.fish_power_random = random_.U(0, s_.fish.fish_power);
  s_.fight.fish_active_random = random_.U(-s_.fish.fish_active_power, s_.fish.fish_active_power);

  // Near the boat the strong row begins lower: rate 0.95 with a finish rate of 0.1 becomes 0.85.
  // The flag makes the change once per crossing, not at every pull.
  if (distance() < kNearBoatM && !s_.fight.is_finish_power) {
    s_.fight.is_finish_power = true;
    s_.fish.fish_maxpower_rate = std::max(s_.fish.fish_maxpower_rate - s_.fish.fish_finish_power_rate, 0.7f);
  }
  if (distance() > kNearBoatM && s_.fight.is_finish_power) {
    s_.fight.is_finish_power = false;
    s_.fish.fish_maxpower_rate += s_.fish.fish_finish_power_rate;
  }

  const float p = s_.fight.fish_power_random;
  // At a rate of 0.9 only the top tenth of the pull range is strong. A stunned fish has neither of
  // these effects.
  if (p >= s_.fish.fish_power * s_.fish.fish_maxpower_rate && !s_.fight.is_groggy) {
    emit(TripEvent::HardPull);
    move_local(0, -0.5f * p, 0);
    // A single jump per pull: a strong pull of 4 adds 60 tension. The weaker rows add none and act
    // only in step_fight().
    s_.line.line_gage += 15 * p;
    if (distance() < kNearBoatM) move_local(0, 0, -0.5f * p);
  } else if (p >= 0.6f * s_.fish.fish_power && !s_.fight.is_groggy) {
    if (distance() < 20) move_local(0, 0, -0.1f * p);
    move_local(0, -0.1f * p, 0);
    s_.line.line_gage += 5 * p;
  }
}

void TripCore::step_fight() {
  const float dt = kStepS;
  // One bait per hooked fish, however many steps the fight takes.
  if (!s_.fight.is_bait_minus) {
    s_.counts.base_bait = std::max(s_.counts.base_bait - 1, 0);
    s_.fight.is_bait_minus = true;
  }
  s_.controls.reel_shown = true;
  s_.controls.is_rod_btn = false;
  s_.bite.bite_check_due = -1;

  // The fish uses up slack at its power per second, so even without reeling the line goes taut.
  if (s_.line.remain > 0) s_.line.remain -= s_.fish.fish_power * dt;
  if (s_.line.remain < 0) s_.line.remain = 0;

  s_.controls.net_shown = s_.line.position.z <= kNetReachZ && s_.counts.nets >= 1;

  if (s_.line.position.z <= kLandedZ) {
    s_.result.is_result = true;
    s_.result.result_type = kLanded;
    s_.fight.is_hit = false;
  }
  // Tested after the landing so that a lost line overrides it when both happen in one step.
  if (s_.line.line_gage <= 0 || s_.line.line_gage >= s_.rig.line_gage_max) {
    s_.result.line_went_slack = s_.line.line_gage <= 0;
    s_.result.is_result = true;
    s_.result.result_type = kLineLost;
    s_.fight.is_hit = false;
    lose_tackle(s_.fish.fish_power);
  }

  // Reeling strains the line only when it is taut and the fish is not stunned; a pull of 4 adds 12
  // per second.
  if (s_.controls.is_reel_btn && !s_.fight.is_groggy && s_.line.remain <= 0)
    s_.line.line_gage += 3 * s_.fight.fish_power_random * dt;

  const float p = s_.fight.fish_power_random;
  const float bottom = bottom_depth();
  s_.fight.last_pull = classify_pull(p, s_.fish.fish_power, s_.fish.fish_maxpower_rate);
  switch (s_.fight.last_pull) {
    case Pull::Strong:
      // The strong and medium rows take the bait down until it reaches the bottom; the other rows
      // pull the float under instead.
      if (s_.line.water_level < bottom) s_.line.water_level += 2 * p * dt;
      break;
    case Pull::Medium:
      if (s_.line.water_level < bottom) s_.line.water_level += p * dt;
      break;
    default:
      move_local(0, -pull_sink_rate(s_.fight.last_pull, p) * dt, 0);
      break;
  }
  // Repeating the move multiplies the sideways speed: an active line of 3 runs three times as
  // fast. The direction is worked out afresh each time, so the fish circles the rod.
  for (int i = 0; i < s_.fish.fish_active_line; ++i) move_local(s_.fight.fish_active_random * dt, 0, 0);
}

// ---- Waiting, drifting and the load on the line ----

void TripCore::step_idle() {
  const float dt = kStepS;
  const float lift = rod_lift();
  // Runs during a fight too. With the reel released the rod rises from 0 to 90 in half a second,
  // and the slack grows towards the lift.
  if (s_.fight.is_hit && !s_.controls.is_reel_btn) {
    s_.line.rod_angle += 180 * dt;
    if (s_.line.remain < lift) s_.line.remain += 2 * lift * dt;
  }
  if (s_.fight.is_groggy) {
    s_.fight.groggy_resettime += dt;
    if (s_.fight.groggy_resettime > s_.rig.groggy_resettime_max) {
      s_.fight.is_groggy = false;
      s_.fight.groggy_time = 0;
    }
  }
  if (s_.line.rod_angle >= 90) {
    s_.line.rod_angle = 90;
    if (!s_.fight.is_groggy) {
      // Time with the rod fully up adds to the next stun. Lowering the rod pauses the count but
      // does not clear it; hooking a fish and the end of a stun do.
      s_.fight.groggy_time += dt;
      if (s_.fight.groggy_time > s_.rig.groggy_time_max) {
        s_.fight.is_groggy = true;
        s_.fight.groggy_resettime = 0;
      }
    }
  }
  // Without a fish the rod sinks back, from the 60 of a jerk in two thirds of a second.
  if (!s_.fight.is_hit && !s_.controls.is_rod_btn) s_.line.rod_angle -= 90 * dt;
  if (s_.line.rod_angle < 0) s_.line.rod_angle = 0;

  if (s_.line.water_level > 0) {
    // Wind adds slack, tide and sinker hold it back: wind 5, tide 2 and sinker 3 give 10, so up to
    // 0.1 per second.
    s_.line.power_balance = 3 * s_.rig.wind_speed - s_.rig.tide_power - s_.rig.bouy2_weight;
    s_.line.remain += random_.U(0, s_.line.power_balance * 0.01f * dt);
  }
  // Raises the bait more slowly the farther out the float is: rill_power 200 at z 40 gives 0.5 m
  // per second.
  if (s_.controls.is_reel_btn && s_.line.water_level > 1)
    s_.line.water_level += (-(s_.rig.rill_power / 100) / (s_.line.position.z / 10)) * dt;

  if (s_.line.position.y < s_.rig.buoy_max_y) {
    move_local(0, 5 * dt, 0);
    if (s_.controls.is_reel_btn) move_local(0, 5 * dt, 0);
  }

  // Rate at which the rig sinks: tide 2 with tide value 3, wind 5 and sinker 3 give 6 - 5 + 6 = 7,
  // or 0.07 m per second.
  s_.line.weight_balance =
      s_.rig.tide_power * s_.rig.bouy2_tide_value - s_.rig.wind_speed + 2 * s_.rig.bouy2_weight;
  const float bottom = bottom_depth();
  const float set = s_.rig.set_water_level;
  if (s_.line.water_level < set && s_.line.position.y <= 2 && s_.line.water_level < bottom) {
    // Half speed in the last metre, so the bait stays longer where the catch and size bonuses
    // apply.
    const float f = s_.line.water_level >= set - 1 ? 0.005f : 0.01f;
    s_.line.water_level += dt * s_.line.weight_balance * f;
    s_.line.remain += -0.1f * s_.line.weight_balance * dt;
  }

  if (s_.line.water_level > set) {
    // Past the set depth the sinker hangs on the float. Float power 4 and sinker 6 give 1.6; below
    // 2 the float is overloaded and the bait drifts on down.
    s_.line.buoyancy_weight = 2 + (s_.rig.bouy_power - s_.rig.bouy2_weight) * 0.2f;
    if (s_.line.buoyancy_weight < 2 && s_.line.water_level < bottom)
      s_.line.water_level += s_.line.weight_balance * 0.01f * dt;
  } else {
    s_.line.buoyancy_weight = 2 + s_.rig.bouy_power * 0.2f;
  }

  // Two limits, 0.7 and 0.5 of the lift, keep the automatic reeling from switching on and off at
  // every step.
  if (s_.line.water_level >= set && s_.line.remain > 0.7f * lift) s_.line.auto_reel = true;
  if (s_.line.remain < 0.5f * lift) s_.line.auto_reel = false;
  if (s_.line.remain < 0) s_.line.remain = 0;
  if (s_.line.water_level < 0) s_.line.water_level = 0;

  // Enough relief can bring the tension to 0, which the next step_fight() treats as a lost line.
  // Comes after the angle is clamped, as the relief needs exactly 90.
  if (s_.fight.is_hit && !s_.fight.is_groggy)
    s_.line.line_gage -=
        tension_relief_per_s(s_.controls.is_reel_btn, s_.line.rod_angle, s_.rig.road_power) * dt;
}

void TripCore::step_float() {
  // Under the surface (y 0) the water lifts the float by its weight factor times the share of
  // it under water; above it the float falls.
  const float dt = kStepS;
  // 0 with the centre at y 0.3 or higher, 1 at -0.3 or lower. With a weight factor of 3 the float
  // rests one third under, at y 0.1.
  const float under = std::clamp((kFloatHeight / 2 - s_.line.position.y) / kFloatHeight, 0.0f, 1.0f);
  const float lift = kGravity * s_.line.buoyancy_weight * under;
  const float drag = kAirDrag + kWaterDrag * under;
  s_.line.velocity_y += (lift - kGravity - drag * s_.line.velocity_y) * dt;
  // Uses the velocity just updated, which keeps the bobbing from building up.
  s_.line.position.y += s_.line.velocity_y * dt;
}

// ---- The result ----

void TripCore::step_result() {
  // Done once per result. Both repeating calls must stop here, since run_due_calls() goes on
  // during the result and a pull would still move the float.
  if (!s_.result.is_result_setting) {
    s_.counts.prehit_count = 0;
    s_.bite.bite_check_due = -1;
    s_.fight.fish_pull_due = -1;
    s_.line.position = s_.rig.buoy_catch;
    s_.line.velocity_y = 0;
    s_.controls.is_reel_btn = false;
    s_.controls.reel_shown = s_.controls.net_shown = false;
    s_.result.is_result_setting = true;
    emit(TripEvent::ResultStarted);
  }
  s_.result.is_catch_time += kStepS;
  if (s_.result.is_catch_time < kLandingS || s_.result.is_result_open) return;
  // Set after 2 s of result time; it stops a second landing record and lets cast() start again.
  s_.result.is_result_open = true;
  emit(TripEvent::ResultShown);
  if (s_.result.result_type != kLanded) return;
  Landing l;
  l.step = steps_;
  l.fish_no = s_.fish.catched_fish_index;
  l.fish_row = s_.fish.fish_row;
  l.size = static_cast<int>(s_.fish.fish_size);
  l.hook_count = s_.fish.hook_count;
  l.points = rules::catch_points(s_.fish.fish_rank, s_.fish.fish_size, s_.fish.hook_count);
  landings_.push_back(l);
  // One per landing, whatever the hook count; each lowers the target bonus in later weighings by
  // 2.
  if (s_.fish.catched_fish_index == conditions_.target_fish_index) s_.counts.target_fish_count += 1;
}

}  // namespace trip
