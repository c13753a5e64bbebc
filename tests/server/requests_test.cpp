// Reading commands' fields into their requests: each refusal names the field the way the
// protocol's replies always have, fields are checked in the order the protocol lists them (so
// a request with two faults is refused for the first), and what is read reaches the request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/resources.h"
#include "server/api/requests.h"
#include "support.h"

namespace {

using namespace server;
using FieldList = std::vector<std::pair<std::string, std::string>>;

const core::GameTables& tables() {
  static const core::GameTables t = core::GameTables::load(base::Resources({test::fixtures_dir()}));
  return t;
}

// The refusal of reading `fields` with `read`, or "" when they are read.
std::string refusal(const std::function<void(const api::Fields&)>& read, const FieldList& fields) {
  const core::Form form{fields};
  try {
    read(api::Fields(form, tables(), nullptr));
  } catch (const core::BadRequest& e) {
    return e.what();
  }
  return "";
}

struct RefusalCase {
  const char* what;
  std::function<void(const api::Fields&)> read;
  FieldList fields;
  const char* refusal;  // "" = read
};

TEST(Requests, AreRefusedForTheirFirstFaultInTheProtocolsWords) {
  const std::vector<RefusalCase> cases = {
      {"buy: an unknown type before an unreadable item",
       api::read_buy,
       {{"type", "z"}, {"item_no", "x"}, {"count", "1"}},
       "field \"type\" must be a, b, c or d"},
      {"buy: the count before the type",
       api::read_buy,
       {{"type", "z"}, {"item_no", "0"}, {"count", "1x"}},
       "field \"count\" must be a whole number"},
      {"buy: a float outside the table",
       api::read_buy,
       {{"type", "b"}, {"item_no", "4"}, {"count", "1"}},
       "field \"item_no\" must be between 0 and 3"},
      {"buy: the row before the count of a rod",
       api::read_buy,
       {{"type", "a"}, {"item_no", "2"}, {"count", "2"}},
       "field \"item_no\" must be between 0 and 1"},
      {"buy: two sinkers at once",
       api::read_buy,
       {{"type", "c"}, {"item_no", "0"}, {"count", "2"}},
       "field \"count\" must be 1 for a sinker"},
      {"buy: too many hooks",
       api::read_buy,
       {{"type", "d"}, {"item_no", "1"}, {"count", "101"}},
       "field \"count\" must be between 1 and 100 for hooks"},
      {"buy: a missing count", api::read_buy, {{"type", "d"}, {"item_no", "1"}}, "missing field \"count\""},
      {"equip: the depth before the float",
       api::read_equip,
       {{"rod", "0"}, {"waterlevel", "2"}, {"float", "9"}, {"weight", "0"}, {"hook", "0"}},
       "field \"waterlevel\" must be between 3 and 20"},
      {"equip: a hook outside the table",
       api::read_equip,
       {{"rod", "1"}, {"waterlevel", "20"}, {"float", "3"}, {"weight", "0"}, {"hook", "2"}},
       "field \"hook\" must be between 0 and 1"},
      {"userinfo: an empty sign-in id",
       api::read_userinfo,
       {{"gpgs_id", ""}, {"gpgs_nickname", "x"}, {"lang_code", "x"}},
       "field \"gpgs_id\" must not be empty"},
      {"update_setting: the language before the country",
       api::read_update_setting,
       {{"nick", "a"}, {"cont", "ZZ"}, {"lang", "ko"}},
       "field \"lang\" must be a whole number"},
      {"update_setting: a country not in the table",
       api::read_update_setting,
       {{"nick", "a"}, {"cont", "ZZ"}, {"lang", "10"}},
       "field \"cont\" is not a country of the country table"},
      {"a ground beyond the boat",
       api::read_ground,
       {{"map_no", "11"}},
       "field \"map_no\" must be between 0 and 10"},
      {"insert_notice: a size that is no number",
       api::read_insert_notice,
       {{"map_no", "1"}, {"fish_no", "3"}, {"fish_size", "1e3"}, {"point", "5"}},
       "field \"fish_size\" must be a decimal number"},
      {"use_item: an item other than the net",
       api::read_use_item,
       {{"item_index", "1"}},
       "field \"item_index\" must be between 0 and 0"},
      {"rod_upgrade: a rod outside the table",
       api::read_rod_upgrade,
       {{"rod_index", "2"}},
       "field \"rod_index\" must be between 0 and 1"},
      {"assist: the number before the type",
       api::read_assist,
       {{"type", "hurry"}, {"assist_no", "5"}},
       "field \"assist_no\" must be between 0 and 4"},
      {"assist: an unknown type",
       api::read_assist,
       {{"type", "hurry"}, {"assist_no", "1"}},
       "field \"type\" must be select, cancel, finishnow or result"},
      {"vipinfo: a type that is none",
       api::read_vip,
       {{"type", "6"}, {"param", "0"}},
       "field \"type\" is not a VIP request type"},
      {"vipinfo: an announcer beyond the pictures",
       api::read_vip,
       {{"type", "12"}, {"param", "138"}},
       "field \"param\" must be an announcer picture number from 1 to 137"},
      {"vipinfo: a word of any text", api::read_vip, {{"type", "5"}, {"param", "hi;FF0000"}}, ""},
      {"vpcode: a code that is no number is read, not refused", api::read_vpcode, {{"vpcode", "abc"}}, ""},
  };
  for (const RefusalCase& c : cases) EXPECT_EQ(refusal(c.read, c.fields), c.refusal) << c.what;
}

TEST(Requests, CarryWhatWasRead) {
  auto read = [](auto reader, const FieldList& fields) {
    const core::Form form{fields};
    return reader(api::Fields(form, tables(), nullptr));
  };
  const core::BuyRequest hooks = read(api::read_buy, {{"type", "d"}, {"item_no", "1"}, {"count", "20"}});
  EXPECT_EQ(hooks.kind, core::TackleKind::hook);
  EXPECT_EQ(hooks.row, 1);
  EXPECT_EQ(hooks.count, 20);

  EXPECT_FALSE(read(api::read_rod_upgrade, {{"rod_index", ""}}).rod_row) << "an empty rod asks for the state";
  EXPECT_EQ(read(api::read_rod_upgrade, {{"rod_index", "1"}}).rod_row, 1);

  const FieldList catch_fields = {{"fish_no", "3"}, {"fish_size", "41"}};
  EXPECT_FALSE(read(api::read_catch, catch_fields).trip_record);
  FieldList recorded = catch_fields;
  recorded.emplace_back("trip_record", "v1;abc");
  EXPECT_EQ(read(api::read_catch, recorded).trip_record, "v1;abc") << "decoded by the rules, not here";

  EXPECT_EQ(read(api::read_insert_notice,
                 {{"map_no", "1"}, {"fish_no", "3"}, {"fish_size", "41.5"}, {"point", "5"}})
                .fish_size,
            42);
  EXPECT_EQ(read(api::read_vip, {{"type", "12"}, {"param", "137"}}).picture, 137);
  EXPECT_EQ(read(api::read_vpcode, {{"vpcode", "17"}}).code, 17);
  EXPECT_EQ(read(api::read_assist, {{"type", "finishnow"}, {"assist_no", "2"}}).action,
            core::AssistAction::finish_now);

  // A nickname read before the transaction is the one the request carries.
  const core::Form form{{{"gpgs_id", "id"}, {"gpgs_nickname", "raw"}, {"lang_code", "10"}}};
  const core::NicknameInput early = core::read_nickname("Early");
  EXPECT_EQ(api::read_userinfo(api::Fields(form, tables(), &early)).nickname.normalised, "Early");
  EXPECT_EQ(api::read_userinfo(api::Fields(form, tables(), nullptr)).nickname.normalised, "raw");
}

}  // namespace
