// Inventory commands: equipping, buying, tackle lost when a line breaks, the landing net and
// rod upgrades. Counts are decimal texts in the owned_* lists; the shop draws the answers.
#include "net/command.h"
#include "net/dbreq.h"
#include "net/reply.h"
#include "net/screen_news.h"
#include "net/session.h"
#include "net/texts.h"
#include "state/variables.h"

namespace game {
namespace {

using net::Form;
using net::with_fields;

// Builds the inventory requests and writes their answers into the shared variables. Arguments are
// captured by value, because the form is built when the routine starts and the handler runs after
// the transfer ends. Buying adjusts one entry and the coins locally, while a rod upgrade takes
// whole lists and the coin total from the server. Screens are notified after the variables are
// written, so they can read the new state.
void apply_buy(engine::Engine& engine, const std::string& type, int item_no, int count,
               const std::string& reply) {
  auto& v = variables;
  if (reply == "201") {
    net::notify_screens(engine, net::PurchaseNews{.refused = true});
    return;
  }
  // Read before anything is given: a reply that is not a number throws ReplyStop here and leaves
  // items and coins as they were.
  const int price = net::read_int(reply);
  if (type == "a") {
    net::element(v.owned_rod, item_no) = "1";
  } else if (type == "b") {
    net::add_to_count(v.owned_float, item_no, 1);
  } else if (type == "c") {
    net::add_to_count(v.owned_weight, item_no, 1);
  } else if (type == "d") {
    // Only hooks are added by count; a rod is set to "1", and a float or weight goes up by one.
    net::add_to_count(v.owned_hook, item_no, count);
  }
  // The price is taken once, not times count: "500" for 10 hooks takes 500 coins. An item_no
  // outside its list has already stopped the handler, so nothing is charged.
  v.my_coin -= price;
  net::notify_screens(engine, net::PurchaseNews{.kind = type, .item_no = item_no});
}

// One lost part: remembered for the lost-part display, and one taken unless it is the free row.
void lose_part(int equipped, int free_row, int& delete_index, std::vector<std::string>& owned) {
  delete_index = equipped;
  if (equipped != free_row) net::add_to_count(owned, equipped, -1);
}

void apply_lose_item(engine::Engine&, const std::string& reply) {
  auto& v = variables;
  constexpr int kFreeSinker = 2, kFreeFloat = 3, kFreeHook = 0;
  // Each letter is looked for on its own, so "ac" loses the sinker and the hook in one reply. The
  // letters differ from those of buy, where "b" is a float and "c" a weight.
  if (reply.find('a') != std::string::npos)
    lose_part(v.my_weight_index, kFreeSinker, v.delete_weight_index, v.owned_weight);
  if (reply.find('b') != std::string::npos)
    lose_part(v.my_float_index, kFreeFloat, v.delete_float_index, v.owned_float);
  if (reply.find('c') != std::string::npos)
    lose_part(v.my_hook_index, kFreeHook, v.delete_hook_index, v.owned_hook);
  net::log_line("[server] delete_hook_index: " + std::to_string(v.delete_hook_index) +
                ", delete_weight_index: " + std::to_string(v.delete_weight_index) +
                ", delete_float_index: " + std::to_string(v.delete_float_index));
}

void apply_rod_upgrade(engine::Engine& engine, const std::string& rod_index, const std::string& reply) {
  auto& v = variables;
  const net::Pieces p(reply, ';');
  // Pieces are stored as they are read: "0,2;1,1;500" gives levels 0 and 2, two owned rods and 500
  // coins, but without the third piece the lists are already replaced when the handler stops.
  v.owned_rod_lv = p.list_at(0);
  v.owned_rod = p.list_at(1);
  v.my_coin = p.int_at(2);
  // An empty rod_index still refreshes the lists and coins, but sends no upgrade news.
  if (!rod_index.empty()) net::notify_screens(engine, net::RodUpgradeNews{});
}

}  // namespace

engine::Routine dbreq::equip() {
  // The equipped indices are read when the routine starts, not when it is created, so a change
  // made in between is sent.
  return net::run_command({.number = 3, .prefix = "[equip] ", .log = net::LogWhen::AfterCheck}, [] {
    auto& v = variables;
    return with_fields(net::version_and_no(), {{"rod", net::encode_int(v.my_rod_index)},
                                               {"waterlevel", net::encode_int(v.my_waterlevel)},
                                               {"float", net::encode_int(v.my_float_index)},
                                               {"weight", net::encode_int(v.my_weight_index)},
                                               {"hook", net::encode_int(v.my_hook_index)}});
  });
}

engine::Routine dbreq::buy(std::string type, int item_no, int count) {
  return net::run_command(
      {.number = 4,
       .prefix = "[buy] ",
       .before_check =
           [](engine::Engine& engine) {
             // Done before the check so that a failed request also clears the popup flag.
             variables.is_popup = false;
             net::notify_screens(engine, net::PurchaseEndedNews{});
           }},
      [=] {
        return with_fields(
            net::version_and_no(),
            {{"type", type}, {"item_no", net::encode_int(item_no)}, {"count", net::encode_int(count)}});
      },
      [=](engine::Engine& engine, const std::string& reply) {
        apply_buy(engine, type, item_no, count, reply);
      });
}

engine::Routine dbreq::lose_item(float fish_power) {
  return net::run_command(
      {.number = 5, .prefix = "[lose_item] "},
      [=] {
        return with_fields(net::version_and_no(), {{"fish_power", net::encode_float(fish_power)}});
      },
      apply_lose_item);
}

engine::Routine dbreq::use_item(int item_no) {
  // Without a handler the reply is only logged and checked; no owned count changes here.
  return net::run_command({.number = 24, .prefix = "[use_item] "}, [=] {
    return with_fields(net::version_and_no(), {{"item_index", net::encode_int(item_no)}});
  });
}

engine::Routine dbreq::rod_upgrade(std::string rod_index) {
  return net::run_command(
      {.number = 28, .prefix = "[rod_upgrade] "},
      [=] {
        return with_fields(net::version_and_no(), {{"rod_index", rod_index}});
      },
      [=](engine::Engine& engine, const std::string& reply) { apply_rod_upgrade(engine, rod_index, reply); });
}

}  // namespace game
