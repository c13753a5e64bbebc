// The commands' requests as the rules get them: each command's form fields already read and
// checked by the wire layer (server/api/requests.h), so a rule never reads a field by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/core/text.h"

namespace server::core {

struct UserinfoRequest {
  std::string gpgs_id;  // not empty
  int lang_code = 0;
  NicknameInput nickname;
};

struct UpdateSettingRequest {
  std::string country;  // a country of the country table
  int lang = 0;
  NicknameInput nickname;
};

// A ground number, 0 to kBoatGround.
struct GroundRequest {
  int map_no = 0;
};

struct TripRequest {  // save_restrict_time, trip_seed
  int map_no = 0;     // 0 to kBoatGround
  int bait = 0;
};

struct UpdateCoinRequest {
  int fish_point = 0;
  int map_no = 0;  // 0 to kBoatGround
};

struct ShareRequest {
  int type = 0;
};

// Rows of the tackle tables, each within its table; the depth 3 to 20.
struct EquipRequest {
  int rod = 0;
  int waterlevel = 3;
  int float_row = 0;
  int weight = 0;
  int hook = 0;
};

enum class TackleKind { rod, float_, sinker, hook };

struct BuyRequest {
  TackleKind kind = TackleKind::rod;
  int row = 0;    // within the kind's table
  int count = 1;  // 1, or 1 to kHookCountMax for hooks
};

struct UseItemRequest {
  int item_index = 0;  // 0, the landing net: the only usable item
};

struct LoseItemRequest {
  double fish_power = 0;  // below 0: a snag
};

struct RodUpgradeRequest {
  std::optional<int> rod_row;  // within the rod table; none: only the rods' state is asked for
};

struct CatchRequest {  // update_catched_fish
  int fish_no = 0;
  int fish_size = 0;
  std::optional<std::string> trip_record;  // the encoded trip record, when sent
};

struct InsertNoticeRequest {
  int map_no = 0;  // 0 to kBoatGround
  int fish_no = 0;
  std::int64_t fish_size = 0;  // rounded to whole centimetres
  int point = 0;
};

struct SelectNoticeRequest {
  int map_no = 0;  // 0 to kBoatGround
  int notice_no = 0;
};

// A running index: the rows after it (inboxinfo's mail_no, chat_info's chat_index).
struct AfterRequest {
  int after = 0;
};

struct HofinfoRequest {
  int year = 0;
};

struct SaveChatRequest {
  std::string chat_content;
};

enum class AssistAction { select, cancel, finish_now, result };

struct AssistRequest {
  AssistAction action = AssistAction::select;
  int assist_no = 0;  // 0 to 4
};

struct VipRequest {
  int type = 1;       // one of the VIP request types
  std::string param;  // the word and colour (5) or a friend's code (7 to 9)
  int picture = 0;    // type 12: the announcer picture, 1 to kAnnouncerPictures
};

struct VpcodeRequest {
  std::optional<int> code;  // none when the field is not a whole number
};

}  // namespace server::core
