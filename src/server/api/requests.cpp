// Each command's fields read into its request, checked in the order the protocol lists them.
#include "server/api/requests.h"

#include <cmath>

#include "server/core/rules.h"

namespace server::api {

using core::BadRequest;

namespace {

// The common start of the field errors, so that each names its field in the same way.
std::string quoted(std::string_view name) { return "field \"" + std::string(name) + "\""; }

}  // namespace

// Only an absent field throws; one sent empty is returned as "". The reference points into the
// form, so it is valid only as long as the form is.
const std::string& Fields::text(std::string_view name) const {
  const std::string* v = form_.find(name);
  if (!v) throw BadRequest("missing " + quoted(name));
  return *v;
}

// text() runs first, so an absent field is reported as missing and not as a bad number.
int Fields::integer(std::string_view name) const {
  auto v = core::parse_int32(text(name));
  if (!v) throw BadRequest(quoted(name) + " must be a whole number");
  return *v;
}

double Fields::decimal(std::string_view name) const {
  auto v = core::parse_decimal(text(name));
  if (!v) throw BadRequest(quoted(name) + " must be a decimal number");
  return *v;
}

// Both ends are included, and a value that is no number fails in integer() before the range is
// looked at.
int Fields::integer_in(std::string_view name, int lo, int hi) const {
  const int v = integer(name);
  if (v < lo || v > hi)
    throw BadRequest(quoted(name) + " must be between " + std::to_string(lo) + " and " + std::to_string(hi));
  return v;
}

// An empty table is refused first, because the range would otherwise read "between 0 and -1". With
// 12 rows the accepted values are 0 to 11.
int Fields::table_row(std::string_view name, std::size_t rows) const {
  if (rows == 0) throw BadRequest("the server's table for \"" + std::string(name) + "\" is empty");
  return integer_in(name, 0, static_cast<int>(rows) - 1);
}

// A nickname read ahead of the transaction is returned as it is, without looking at the form
// again; otherwise the field is read here and must be present.
core::NicknameInput Fields::nickname(std::string_view name) const {
  return nickname_ ? *nickname_ : core::read_nickname(text(name));
}

// The order of these statements decides which error a request with several bad fields gets:
// gpgs_id, then lang_code, then the nickname.
core::UserinfoRequest read_userinfo(const Fields& f) {
  core::UserinfoRequest r;
  r.gpgs_id = f.text("gpgs_id");
  if (r.gpgs_id.empty()) throw BadRequest("field \"gpgs_id\" must not be empty");
  r.lang_code = f.integer("lang_code");
  r.nickname = f.nickname("gpgs_nickname");
  return r;
}

// The country is looked up only after lang has been read, so a malformed lang is reported before
// an unknown country.
core::UpdateSettingRequest read_update_setting(const Fields& f) {
  core::UpdateSettingRequest r;
  r.country = f.text("cont");
  r.lang = f.integer("lang");
  if (!f.tables().has_country(r.country))
    throw BadRequest("field \"cont\" is not a country of the country table");
  r.nickname = f.nickname("nick");
  return r;
}

core::GroundRequest read_ground(const Fields& f) { return {f.integer_in("map_no", 0, core::kBoatGround)}; }

// Only the ground is range-checked here; bait may be any 32-bit integer at this point.
core::TripRequest read_trip(const Fields& f) {
  core::TripRequest r;
  r.map_no = f.integer_in("map_no", 0, core::kBoatGround);
  r.bait = f.integer("bait");
  return r;
}

// fish_point is accepted over the whole 32-bit range, negative values included, so a range rule
// has to be applied by whoever uses the request.
core::UpdateCoinRequest read_update_coin(const Fields& f) {
  core::UpdateCoinRequest r;
  r.fish_point = f.integer("fish_point");
  r.map_no = f.integer_in("map_no", 0, core::kBoatGround);
  return r;
}

core::ShareRequest read_share(const Fields& f) { return {f.integer("type")}; }

// The row fields are bounded by the sizes of the loaded tables, so a changed table moves the
// limits without a change here. The water level has fixed limits, 3 and 20 included.
core::EquipRequest read_equip(const Fields& f) {
  const core::GameTables& t = f.tables();
  core::EquipRequest r;
  r.rod = f.table_row("rod", t.rods.size());
  r.waterlevel = f.integer_in("waterlevel", 3, 20);
  r.float_row = f.table_row("float", t.floats.size());
  r.weight = f.table_row("weight", t.weights.size());
  r.hook = f.table_row("hook", t.hooks.size());
  return r;
}

// count is parsed before the type is judged: an unknown type with a malformed count is reported as
// a count error, while a missing type is reported before either.
core::BuyRequest read_buy(const Fields& f) {
  const core::GameTables& t = f.tables();
  const std::string& type = f.text("type");
  core::BuyRequest r;
  r.count = f.integer("count");
  // Rods, floats and sinkers are bought one at a time.
  auto single = [&](core::TackleKind kind, std::size_t rows, const char* what) {
    // Fills the request that the lambda captured by reference. The row is checked before the
    // count, so a bad item_no is reported first.
    r.kind = kind;
    r.row = f.table_row("item_no", rows);
    if (r.count != 1) throw BadRequest(std::string("field \"count\" must be 1 for a ") + what);
  };
  if (type == "a") {
    single(core::TackleKind::rod, t.rods.size(), "rod");
  } else if (type == "b") {
    single(core::TackleKind::float_, t.floats.size(), "float");
  } else if (type == "c") {
    single(core::TackleKind::sinker, t.weights.size(), "sinker");
  } else if (type == "d") {
    // Hooks are the one kind sold in quantity, from 1 to kHookCountMax, so they do not go through
    // single().
    r.kind = core::TackleKind::hook;
    r.row = f.table_row("item_no", t.hooks.size());
    if (r.count < 1 || r.count > core::kHookCountMax)
      throw BadRequest("field \"count\" must be between 1 and " + std::to_string(core::kHookCountMax) +
                       " for hooks");
  } else {
    throw BadRequest("field \"type\" must be a, b, c or d");
  }
  return r;
}

// The range holds a single value, so anything but 0 is refused.
core::UseItemRequest read_use_item(const Fields& f) { return {f.integer_in("item_index", 0, 0)}; }

core::LoseItemRequest read_lose_item(const Fields& f) { return {f.decimal("fish_power")}; }

// rod_index must be sent, but may be empty: that gives a default request, while a filled field
// must name a row of the rod table.
core::RodUpgradeRequest read_rod_upgrade(const Fields& f) {
  if (f.text("rod_index").empty()) return {};
  return {f.table_row("rod_index", f.tables().rods.size())};
}

// The trip record is optional: when the field is absent, trip_record keeps its default and no
// error is raised.
core::CatchRequest read_catch(const Fields& f) {
  core::CatchRequest r;
  r.fish_no = f.integer("fish_no");
  r.fish_size = f.integer("fish_size");
  if (const std::string* record = f.optional(core::kTripRecordField)) r.trip_record = *record;
  return r;
}

core::InsertNoticeRequest read_insert_notice(const Fields& f) {
  core::InsertNoticeRequest r;
  r.map_no = f.integer_in("map_no", 0, core::kBoatGround);
  r.fish_no = f.integer("fish_no");
  r.fish_size = static_cast<std::int64_t>(std::nearbyint(f.decimal("fish_size")));
  r.point = f.integer("point");
  return r;
}

core::SelectNoticeRequest read_select_notice(const Fields& f) {
  core::SelectNoticeRequest r;
  r.map_no = f.integer_in("map_no", 0, core::kBoatGround);
  r.notice_no = f.integer("notice_no");
  return r;
}

// The mail and chat readers share one request type and differ only in the field that carries the
// number.
core::AfterRequest read_mail_after(const Fields& f) { return {f.integer("mail_no")}; }
core::AfterRequest read_chat_after(const Fields& f) { return {f.integer("chat_index")}; }

core::HofinfoRequest read_hofinfo(const Fields& f) { return {f.integer("year")}; }

core::SaveChatRequest read_save_chat(const Fields& f) { return {f.text("chat_content")}; }

// The type is fetched first but compared last, so a request with both an unknown type and an
// assist_no outside 0 to 4 gets the assist_no error.
core::AssistRequest read_assist(const Fields& f) {
  const std::string& type = f.text("type");
  core::AssistRequest r;
  r.assist_no = f.integer_in("assist_no", 0, 4);
  if (type == "select")
    r.action = core::AssistAction::select;
  else if (type == "cancel")
    r.action = core::AssistAction::cancel;
  else if (type == "finishnow")
    r.action = core::AssistAction::finish_now;
  else if (type == "result")
    r.action = core::AssistAction::result;
  else
    throw BadRequest("field \"type\" must be select, cancel, finishnow or result");
  return r;
}

// param must be sent for each type, even though only type 12 is checked against it here. Type 6 is
// not in the list and is refused with the other unknown numbers.
core::VipRequest read_vip(const Fields& f) {
  core::VipRequest r;
  r.type = f.integer("type");
  r.param = f.text("param");
  switch (r.type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
      break;
    // Here param has to be a number from 1 to kAnnouncerPictures; it is stored parsed in picture,
    // beside the raw text.
    case 12: {
      auto picture = core::parse_int32(r.param);
      if (!picture || *picture < 1 || *picture > core::kAnnouncerPictures)
        throw BadRequest("field \"param\" must be an announcer picture number from 1 to " +
                         std::to_string(core::kAnnouncerPictures));
      r.picture = *picture;
      break;
    }
    default:
      throw BadRequest("field \"type\" is not a VIP request type");
  }
  return r;
}

// Only a missing field throws. Text that is not a number is passed on as the empty result of
// parse_int32, so the command itself decides what to answer.
core::VpcodeRequest read_vpcode(const Fields& f) { return {core::parse_int32(f.text("vpcode"))}; }

}  // namespace server::api
