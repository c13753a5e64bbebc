// Row records of the game's data tables, of the server rows kept in the game state, and of the
// ambient animation. Plain records: public fields in table column order, zero/false/empty
// until a loader or a reply fills them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// Table "fishlist" (22 columns).
struct FishItem {
  int name = 0;                // string number of the fish's name
  std::string src;             // picture resource
  int length_min = 0;          // smallest size (cm)
  int length_max = 0;          // largest size (cm)
  int waterlevel = 0;          // water layer 1 near the surface, 2 mid-water, 3 at the bottom
  float distancelevel = 0;     // farthest float distance (m) at which the fish bites
  bool is_night_buff = false;  // more likely in the night time slices
  int waterlevel_min = 0;      // shallowest depth (m)
  int waterlevel_max = 0;      // deepest depth (m)
  bool sand = false;
  bool rock = false;
  bool coral = false;
  bool grass = false;
  float fish_rank = 0;          // grade, top of the scale 70
  float power = 0;              // pulling strength
  float active_power = 0;       // strength of its active runs
  int active_line = 0;          // sideways run repetitions per step
  int random_value = 0;         // base weight in the random choice (cumulative in fishlist_now)
  float base_bait_rate = 0;     // added to the chance when fewer than 3 baits are left
  float finish_power_rate = 0;  // strong-pull threshold drop near the boat
  int index = 0;                // catalogue number (server, hooks, target fish)
  int type = 0;                 // 1 = open-sea fish (the only kind on the boat ground)

  friend bool operator==(const FishItem&, const FishItem&) = default;
};

// Table "maplist" (9 columns); row = ground number.
struct MapItem {
  int name = 0;  // string number of the ground's name
  std::string horizon_src;
  std::string land_src;
  std::string sea_land_src;
  float water_level = 0;  // bottom slope: depth (m) per metre of distance
  bool sand = false;
  bool rock = false;
  bool coral = false;
  bool grass = false;

  friend bool operator==(const MapItem&, const MapItem&) = default;
};

// Table "skylist" (7 columns); row = time slice now_time.
struct SkyItem {
  std::string sky_src;
  std::string sun_color;  // hex colour text, see data::parse_hex_color
  int sun_power = 0;
  float fresnel_pow = 0;
  float deepwater_intensity_horizon = 0;
  std::string deepwater_color1;  // for grounds whose water_level is below 0.4
  std::string deepwater_color2;  // for the other grounds

  friend bool operator==(const SkyItem&, const SkyItem&) = default;
};

// Table "rodlist" (12 columns); values as read are a level-1 rod (see data::raise_rod_for_level).
struct RodItem {
  int name = 0;
  std::string src;
  float rill_power = 0;   // reel speed
  float road_height = 0;  // rod lift; / 100 = slack (m) one jerk takes up
  float road_power = 0;   // how fast the rod relieves line tension
  float road_sensitive = 0;
  float line_gage_max = 0;  // line tension at which the line breaks
  int price = 0;            // coins
  int desc = 0;             // string number of the description
  int groggy1 = 0;          // seconds held up to stun the fish
  int groggy2 = 0;          // seconds a stun lasts
  int type = 0;             // rod kind 1, 2 or 3

  friend bool operator==(const RodItem&, const RodItem&) = default;
};

// The free fallback parts: always usable, never sold, never lost.
inline constexpr int kFallbackFloat = 3, kFallbackWeight = 2, kFallbackHook = 0;

// Table "floatlist" (9 columns); float 3 is the free fallback float.
struct FloatItem {
  int name = 0;
  std::string src;
  std::string type;
  float bouy_power = 0;  // buoyancy
  float weight = 0;      // sets the casting distance
  float sensitive = 0;
  int price = 0;  // coins
  int desc = 0;
  std::string texture;  // texture of the float's 3D body

  friend bool operator==(const FloatItem&, const FloatItem&) = default;
};

// Table "weightlist" (7 columns); sinker 2 is the free fallback sinker.
struct WeightItem {
  int name = 0;
  std::string src;
  std::string type;
  float bouy2_weight = 0;  // weight against the float's buoyancy
  float tide_value = 0;    // how much the tide moves the rig
  int price = 0;           // coins
  int desc = 0;

  friend bool operator==(const WeightItem&, const WeightItem&) = default;
};

// Table "hooklist" (6 columns); hook 0 is the free fallback hook.
struct HookItem {
  int name = 0;
  std::string src;
  int fish_index = 0;  // catalogue number of the fish this hook is made for
  int price = 0;       // coins per purchase
  int count = 0;       // fish landed at once when the hooked fish is the hook's own
  int desc = 0;

  friend bool operator==(const HookItem&, const HookItem&) = default;
};

// Table "tutorial_list" (3 columns): type-1 rows first, then type-2 rows.
struct tutorial_item {
  int type = 0;     // 1 lobby tip, 2 fishing tutorial step
  int text = 0;     // string number
  std::string img;  // speaker picture, "none" = "ui/grandpa"

  friend bool operator==(const tutorial_item&, const tutorial_item&) = default;
};

// Table "country_list": the whole line.
struct CountryItem {
  std::string country_code;

  friend bool operator==(const CountryItem&, const CountryItem&) = default;
};

// Table "stringlist": the row's text in the chosen language.
struct StringItem {
  std::string str;

  friend bool operator==(const StringItem&, const StringItem&) = default;
};

// A mail row of the inboxinfo reply.
struct Mail {
  std::string send_user;
  std::string send_date;
  int type = 0;
  int map_no = 0;
  std::string rank;
  std::string coin;
  int is_read = 0;  // 1 = read

  friend bool operator==(const Mail&, const Mail&) = default;
};

// A ranking row of the rankinfo reply.
struct Rank {
  std::string rank;
  std::string country_code;
  std::string nickname;
  std::string reward;

  friend bool operator==(const Rank&, const Rank&) = default;
};

// A hall-of-fame row of the hofinfo reply.
struct Hof {
  std::string date;  // first 7 characters of the date sent (year and month)
  std::string country_code;
  std::string nickname;
  std::string reward;

  friend bool operator==(const Hof&, const Hof&) = default;
};

// An ambient sprite animation.
struct AniObj {
  std::string file_name;  // sprite name prefix
  int frame_max = 0;      // number of frames

  friend bool operator==(const AniObj&, const AniObj&) = default;
};

// Row `index` of a table, or nullptr when the index is outside it.
template <class Row>
const Row* row_at(const std::vector<Row>& rows, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? &rows[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

}  // namespace game
