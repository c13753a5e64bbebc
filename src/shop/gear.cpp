// Item table and owned-count lookups of the shop lists.
#include "shop/gear.h"

#include <charconv>

namespace game::shop {

namespace {
// One template serves the four tables, whose row types share these field names. The view holds
// copies, and a number outside the table gives nullopt.
template <class Row>
std::optional<GearView> view_of(const std::vector<Row>& table, int number) {
  if (number < 0 || number >= static_cast<int>(table.size())) return std::nullopt;
  const Row& r = table[static_cast<std::size_t>(number)];
  return GearView{r.src, r.name, r.desc, r.price};
}
}  // namespace

std::optional<GearView> gear_view(ItemKind kind, int number) {
  switch (kind) {
    case ItemKind::Rod:
      return view_of(variables.rodlist, number);
    case ItemKind::Float:
      return view_of(variables.floatlist, number);
    case ItemKind::Sinker:
      return view_of(variables.weightlist, number);
    case ItemKind::Hook:
      return view_of(variables.hooklist, number);
    // Depths have no item table, so they fall through to nullopt.
    case ItemKind::Depth:
      break;
  }
  return std::nullopt;
}

int table_rows(ItemKind kind) {
  switch (kind) {
    case ItemKind::Rod:
      return static_cast<int>(variables.rodlist.size());
    case ItemKind::Float:
      return static_cast<int>(variables.floatlist.size());
    case ItemKind::Sinker:
      return static_cast<int>(variables.weightlist.size());
    case ItemKind::Hook:
      return static_cast<int>(variables.hooklist.size());
    case ItemKind::Depth:
      break;
  }
  return 0;
}

// The pointer leads into the shared game state, so changes made through it change the owned counts
// themselves.
std::vector<std::string>* owned_list(ItemKind kind) {
  switch (kind) {
    case ItemKind::Rod:
      return &variables.owned_rod;
    case ItemKind::Float:
      return &variables.owned_float;
    case ItemKind::Sinker:
      return &variables.owned_weight;
    case ItemKind::Hook:
      return &variables.owned_hook;
    case ItemKind::Depth:
      break;
  }
  return nullptr;
}

std::string owned_text(ItemKind kind, int number) {
  const std::vector<std::string>* list = owned_list(kind);
  // A list shorter than the item table is normal input here: the missing items count as not owned.
  if (!list || number < 0 || number >= static_cast<int>(list->size())) return "0";
  return (*list)[static_cast<std::size_t>(number)];
}

int owned_count(ItemKind kind, int number) { return leading_int(owned_text(kind, number)); }

int leading_int(const std::string& text, int fallback) {
  int value = fallback;
  const char* first = text.data();
  // std::from_chars accepts a minus sign but no plus, so the plus is skipped by hand.
  if (!text.empty() && text.front() == '+') ++first;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  // Trailing text is ignored, so "12abc" gives 12. Empty text, a leading space or a number too
  // large for int gives `fallback`.
  return error == std::errc() ? value : fallback;
}

}  // namespace game::shop
