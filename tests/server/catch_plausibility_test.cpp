// Catches the fishing rules could not have produced are refused: a fish that cannot bite on
// the trip's ground at the equipped depth with the equipped gear (the game's own candidate
// filter decides), and catches sooner after each other than the shortest fishing cycle.
#include <filesystem>
#include <fstream>

#include "support.h"

namespace server::test {
namespace {

namespace fs = std::filesystem;

// The fixture tables plus a few fish and a heavy sinker; ground 0 slopes 2 m per metre out,
// so a cast of 11.76 m lies over 23.5 m of water.
class CatchPlausibility : public ServerTest {
 protected:
  void configure(api::ServerOptions& options) override {
    options.limits.unrecorded_catches = true;  // the checks before the replay, on their own
    tables_ = fs::temp_directory_path() / ("saltline-plausibility-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(tables_ / "tables");
    for (const auto& entry : fs::directory_iterator(fs::path(fixtures_dir()) / "tables"))
      fs::copy_file(entry.path(), tables_ / "tables" / entry.path().filename());
    append("fishlist",
           // name src min max layer distance night band_min band_max sand rock coral grass rank power
           // active_power active_line random bait finish index type
           {"120\tfish/"
            "deep\t100\t350\t2\t30\tFalse\t8\t20\tTrue\tFalse\tFalse\tFalse\t50\t3\t1\t1\t10\t0\t0.1\t201\t0",
            "121\tfish/"
            "grass\t10\t40\t3\t30\tFalse\t1\t20\tFalse\tFalse\tFalse\tTrue\t20\t1\t1\t1\t10\t0\t0.1\t202\t0",
            "122\tfish/"
            "low\t10\t60\t3\t30\tFalse\t15\t20\tFalse\tTrue\tFalse\tFalse\t20\t1\t1\t1\t10\t0\t0.1\t203\t0"});
    append("weightlist", {"503\tweight/3\ta\t2\t1\t50\t510"});
    std::ifstream in(tables_ / "tables" / "maplist.tsv");
    std::string maps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t first_row = maps.find('\n') + 1;
    const std::size_t slope = maps.find("\t0.5\t", first_row);
    maps.replace(slope, 5, "\t2\t");
    std::ofstream(tables_ / "tables" / "maplist.tsv") << maps;
    options.asset_roots = {tables_};
  }
  void TearDown() override {
    ServerTest::TearDown();
    std::error_code ignored;
    fs::remove_all(tables_, ignored);
  }
  void append(const std::string& table, const std::vector<std::string>& rows) {
    std::ofstream out(tables_ / "tables" / (table + ".tsv"), std::ios::app);
    for (const std::string& row : rows) out << row << "\n";
  }
  // One landing `gap_ms` after the last: catch and claim of 10 points; true when credited.
  bool land(const Player& p, int fish, int size, std::int64_t gap_ms = 8000) {
    advance(gap_ms);
    const std::int64_t before = account_value(p, "coins");
    call(22, {{"fish_no", std::to_string(fish)}, {"fish_size", std::to_string(size)}}, &p);
    call(2, {{"fish_point", "10"}, {"map_no", "0"}}, &p);
    return account_value(p, "coins") - before == 10;
  }
  void equip(const Player& p, int depth, int sinker) {
    EXPECT_EQ(call(3,
                   {{"rod", "0"},
                    {"waterlevel", std::to_string(depth)},
                    {"float", "3"},
                    {"weight", std::to_string(sinker)},
                    {"hook", "0"}},
                   &p)
                  .body,
              "1");
  }
  fs::path tables_;
};

TEST_P(CatchPlausibility, OnlyFishThatCanBiteWithTheEquippedRigAreCredited) {
  const Player p = sign_in("plausible");
  EXPECT_EQ(call(4, {{"type", "c"}, {"item_no", "3"}, {"count", "1"}}, &p).body, "50");
  struct Case {
    const char* what;
    int depth, sinker, fish, size;
    bool credited;
  };
  const std::vector<Case> cases = {
      {"a shallow mid-water fish at 3 m", 3, 2, 5, 30, true},
      {"a fish of 8 to 20 m with the line at 3 m", 3, 2, 201, 300, false},
      {"the same fish with the line at 10 m", 10, 2, 201, 300, true},
      {"a grass-bottom fish on sand and rock", 20, 2, 202, 20, false},
      {"a rock-bottom fish from 15 m with the line at 10 m", 10, 2, 203, 30, false},
      {"the same when the sinker outweighs the float and drags the rig down", 10, 3, 203, 30, true},
  };
  for (const Case& c : cases) {
    sql("UPDATE accounts SET trip_seq = 0 WHERE id = $1", {std::stoll(p.no)});  // a fresh trip each time
    equip(p, c.depth, c.sinker);
    EXPECT_EQ(land(p, c.fish, c.size), c.credited) << c.what;
  }
  const auto refused = sql("SELECT reason FROM refused_catches WHERE account_id = $1", {std::stoll(p.no)});
  ASSERT_EQ(refused.size(), 3u);
  EXPECT_NE(refused[0].text(0).find("cannot bite"), std::string::npos) << refused[0].text(0);
  EXPECT_TRUE(audit_clean());
}

TEST_P(CatchPlausibility, CatchesComeNoFasterThanTheShortestFishingCycle) {
  const Player p = sign_in("quick");
  EXPECT_TRUE(land(p, 5, 30));
  EXPECT_FALSE(land(p, 5, 30, 6500)) << "a bite check 5 s after the cast and a 2 s landing";
  EXPECT_TRUE(land(p, 5, 30, 500)) << "7 s after the last credited catch";
  // A trip opened on purpose: its first catch comes 7 s after it at the soonest.
  EXPECT_EQ(call(8, {{"map_no", "0"}}, &p).body, "401");
  EXPECT_FALSE(land(p, 5, 30, 6000)) << "too soon after the trip began";
  EXPECT_TRUE(land(p, 5, 30, 1500));
  EXPECT_TRUE(audit_clean());
}

INSTANTIATE_TEST_SUITE_P(Backends, CatchPlausibility, ::testing::Values("sqlite", "postgresql"),
                         backend_name);

}  // namespace
}  // namespace server::test
