// Localised texts for reply handlers.
#include "net/texts.h"

#include "data/languages.h"
#include "net/reply.h"
#include "scenekit/units.h"
#include "state/variables.h"

namespace game::net {
namespace {
// Turns table rows, counts and lists into text in the player's language. The string, fish and
// ground lookups share row_of(), which throws ReplyStop for a row outside its table, while
// pieces_text() reads its string through string_text() instead.
constexpr int kPiecesString = 447;  // "d1 pcs"

template <class List>
const auto& row_of(const List& list, int row, std::string_view table) {
  // In a table of 10 rows, 0 to 9 pass, while -1 and 10 throw.
  if (row < 0 || static_cast<std::size_t>(row) >= list.size())
    throw ReplyStop("row " + std::to_string(row) + " outside the " + std::string(table));
  return list[static_cast<std::size_t>(row)];
}
}  // namespace

const std::string& string_n(int n) { return row_of(variables.stringlist, n, "string table").str; }

// Two lookups in a row, the fish table and then the string table, and either can throw ReplyStop.
const std::string& fish_name(int row) { return string_n(row_of(variables.fishlist, row, "fish table").name); }

const std::string& ground_name(int row) { return string_n(row_of(variables.maplist, row, "map table").name); }

std::string catch_notice_line(std::string_view nickname, std::string_view fish, std::string_view size_cm,
                              std::string_view points, std::string_view ground) {
  std::string line = "\n<size=25><color=#45CFD4>";
  line += nickname;
  line += "</color> <color=#5F9EA0>";
  line += fish;
  line += " ";
  line += scenekit::centimetres(size_cm);
  line += "! </color><color=#FFC600>";
  line += points;
  line += "</color><color=#5F9EA0>";
  line += string_n(295);
  line += " [";
  line += ground;
  line += "]</color></size>";
  return line;
}

std::string pieces_text(std::string_view count) {
  std::string text = string_text(kPiecesString);
  // Replaces only the first "d1": "d1 pcs" with "3" becomes "3 pcs". A text without it is returned
  // unchanged.
  if (const auto at = text.find("d1"); at != std::string::npos) text.replace(at, 2, count);
  return text;
}

std::string joined_list(const std::vector<std::string>& items) {
  const int lang = variables.lang_type;
  const bool cjk_comma =
      lang == kLangJapanese || lang == kLangSimplifiedChinese || lang == kLangTraditionalChinese;
  std::string out;
  for (const std::string& item : items) {
    // The separator goes in front of an item once there is text before it, so none trails the
    // list.
    if (!out.empty()) out += cjk_comma ? "、" : ", ";
    out += item;
  }
  return out;
}

}  // namespace game::net
