// The VIP screen: perks for VP, VP packs for sushi, the VIP word, the announcer choice and the
// friend's VP code.
#include "screens/vip/show_vip.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "net/dbreq.h"
#include "scenekit/input.h"
#include "scenekit/objects.h"
#include "screens/screen_texts.h"
#include "screens/vip/vip_rules.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::screens {
namespace {

// The friend's-code check button has its own label: the reroll's "(10 VP)" read as a price.
constexpr int kCheckCodeString = 423;

// Element `i` for an optimistic local write, the list grown to hold it.
std::string& grown_element(std::vector<std::string>& list, std::size_t i) {
  // Grows but never shrinks the list; the new elements are empty strings, which int_of reads as 0.
  // The returned reference is good only until the list is resized again.
  if (list.size() <= i) list.resize(i + 1);
  return list[i];
}
// atoi gives 0 for empty or non-numeric text, so such an element counts as nothing owned or no
// time left.
int int_of(const std::string& text) { return std::atoi(text.c_str()); }
// Read afresh on each call, so it includes the deductions buy_perk writes into element 0.
int vp() { return int_of(element_text(variables.vip_info, 0)); }
int sushi() { return int_of(element_text(variables.owned_etc, 1)); }
}  // namespace

show_vip::show_vip() {
  expose("buy_bujuk1", [this] { buy_bujuk1(); });
  expose("buy_bujuk2", [this] { buy_bujuk2(); });
  expose("buy_myword", [this] { buy_myword(); });
  expose("buy_announcer", [this] { buy_announcer(); });
  expose("open_edit_myword", [this] { open_edit_myword(); });
  expose("edit_myword", [this] { edit_myword(); });
  expose("open_select_announcer", [this] { open_select_announcer(); });
  expose("reroll_announcer", [this] { reroll_announcer(); });
  // The one handler that takes an argument: the position of the chosen picture, range-checked in
  // select_announcer.
  expose("select_announcer", [this](const engine::Arg& a) { select_announcer(engine::arg_int(a)); });
  expose("close_announcer", [this] { close_announcer(); });
  expose("vp_buy2", [this] { vp_buy2(); });
  expose("vp_buy3", [this] { vp_buy3(); });
  expose("vp_buy4", [this] { vp_buy4(); });
  expose("vp_buy", [this] { vp_buy(); });
  expose("vp_buy_cancel", [this] { vp_buy_cancel(); });
  expose("open_enter_vpcode", [this] { open_enter_vpcode(); });
  expose("enter_vpcode", [this] { enter_vpcode(); });
  expose("enter_vpcode_ok", [this] { enter_vpcode_ok(); });
  expose("enter_vpcode_cancel", [this] { enter_vpcode_cancel(); });
  expose("open_vpinfo", [this] { open_vpinfo(); });
  expose("close_vpinfo", [this] { close_vpinfo(); });
}

engine::Object* show_vip::canvas(std::string_view name) const {
  return scenekit::canvas_child(engine(), name);
}

// Packs count from 1 here; any other number costs 0. The prices are members because
// enter_vpcode_ok lowers them. Their starting values 10, 20 and 40 repeat the price column of
// kVpPacks, so the two must change together.
int show_vip::vp_price(int pack) const {
  return pack == 1 ? vp_price1_ : pack == 2 ? vp_price2_ : pack == 3 ? vp_price3_ : 0;
}

// `i` is an element of vip_info, not a position in kPerks: the announcer is perk 3 but its hours
// are in element 6.
std::string show_vip::vip_remain_calc(int i) const {
  return remain_text(int_of(element_text(variables.vip_info, static_cast<std::size_t>(i))));
}

// Draws the whole screen from the shared variables. Purchase buttons are only switched on here, so
// one the player cannot afford keeps the state the scene gives it.
void show_vip::start() {
  auto& e = engine();
  const auto& info = variables.vip_info;
  scenekit::set_text(scenekit::find(e, "title"), str(398));
  scenekit::set_text(scenekit::find(e, "txt_back"), str(40));
  for (const Perk& perk : kPerks) {
    if (int_of(element_text(info, perk.element)) > 0) scenekit::hide(scenekit::find(e, perk.off_cover));
    // The same as vp() >= price: for the 50 VP perk, 50 enables the button and 49 does not.
    if (vp() > perk.vp_price - 1) scenekit::set_interactable(scenekit::find(e, perk.buy_button), true);
    scenekit::set_text(scenekit::find(e, perk.remain_label),
                       str(272) + vip_remain_calc(static_cast<int>(perk.element)));
    scenekit::set_text(scenekit::find(e, perk.buy_text), "+" + str(405));
  }
  scenekit::set_text(scenekit::find(e, "bujuk1_name"), str(399));
  scenekit::set_text(scenekit::find(e, "bujuk1_desc"), str(400));
  scenekit::set_text(scenekit::find(e, "bujuk2_name"), str(401));
  scenekit::set_text(scenekit::find(e, "bujuk2_desc"), str(402));
  // Before the first vipinfo reply the list holds only its five defaults: no word yet.
  const bool replied = info.size() > 7;
  // Element 4 is the last of those five defaults, so without the test it could be taken for the
  // player's word.
  const std::string word = replied ? element_text(info, 4) : std::string();
  const std::string shade =
      element_text(info, 5).empty() ? std::string(kDefaultWordColor) : element_text(info, 5);
  scenekit::set_text(scenekit::find(e, "my_word_text"),
                     word.empty() ? "'" + str(408) + "'" : colored(shade, word));
  // Both "" and "0" mean no announcer chosen, and the picture is then left as the scene has it.
  const std::string announcer = element_text(info, 7);
  if (!announcer.empty() && announcer != "0")
    scenekit::set_sprite(scenekit::find(e, "announcer"), "announcer/" + announcer);
  // The flag lives in the shared variables and so outlasts the scene. A reroll's answer loads the
  // scene again, and this reopens the choice layer so the player can go on choosing.
  if (variables.is_open_reroll) open_select_announcer();
  scenekit::set_text(scenekit::find(e, "myvp"), dbreq::addComma(element_text(info, 0)));  // VP pass 999
  scenekit::set_text(scenekit::find(e, "my_vpcode1"), str(406));
  scenekit::set_text(scenekit::find(e, "my_vpcode2"), variables.user_index.value_or(""));
  for (const VpPack& pack : kVpPacks) {
    // Tested against the normal price; enter_vpcode_ok repeats the test with the lower one.
    if (sushi() > pack.price - 1) scenekit::set_interactable(scenekit::find(e, pack.button), true);
    scenekit::set_text(scenekit::child_of(scenekit::find(e, pack.panel), "vp_amount"),
                       dbreq::addComma(std::to_string(pack.vp)) + " VP");
  }

  // Pairs of a path under Canvas and a string number. Full paths are needed because the popups
  // share child names such as "Text" and "Button2/Text".
  const std::pair<const char*, int> labels[] = {
      {"vp_buy_popup/Text", 305},
      {"vp_buy_popup/Button/Text", 38},
      {"vp_buy_popup/Button2/Text", 362},
      {"input_myword_back/Text", 408},
      {"input_myword_back/Text2", 420},
      {"input_myword_back/Button/Text", 38},
      {"input_announcer_back/Text2", 421},
      {"input_announcer_back/close/close_text", 39},
      {"input_vpcode_back/Text", 407},
      {"input_vpcode_back/Button3/Text", kCheckCodeString},
      {"input_vpcode_back/btn_ok/Text", 38},
      {"input_vpcode_back/Button2/Text", 362},
  };
  for (const auto& [path, n] : labels) scenekit::set_text(scenekit::child_of(e, "Canvas", path), str(n));
}

// Sends the purchase and takes its price off the local VP without waiting for the answer: with 120
// VP, perk 1 at 70 leaves 50. `perk` indexes kPerks unchecked, so callers must pass 0 to 3.
void show_vip::buy_perk(std::size_t perk) {
  const Perk& p = kPerks[perk];
  start_routine(dbreq::vipinfo(p.type, "0"));
  grown_element(variables.vip_info, 0) = std::to_string(vp() - p.vp_price);
}
// These numbers are positions in kPerks; reordering that table would make each button buy a
// different perk.
void show_vip::buy_bujuk1() { buy_perk(0); }
void show_vip::buy_bujuk2() { buy_perk(1); }
void show_vip::buy_myword() { buy_perk(2); }
void show_vip::buy_announcer() { buy_perk(3); }

void show_vip::open_edit_myword() {
  engine::Object* editor = canvas("input_myword_back");
  scenekit::show(editor);
  const auto& info = variables.vip_info;
  // The fields start from the word and colour the player has, so changing one keeps the other.
  scenekit::set_text(scenekit::child_of(editor, "InputField/input_word_holder"), element_text(info, 4));
  scenekit::set_input_text(scenekit::child_of(editor, "InputField"), element_text(info, 4));
  scenekit::set_text(scenekit::child_of(editor, "InputField2/color_code_holder"), element_text(info, 5));
  scenekit::set_input_text(scenekit::child_of(editor, "InputField2"), element_text(info, 5));
}

void show_vip::edit_myword() {
  auto& e = engine();
  // The word and colour fields show what was typed, so they are read directly.
  const std::string word = scenekit::text_of(scenekit::find(e, "InputField"));
  // myword_param removes ";" from the word, so the first ";" in the result is sure to be the
  // separator before the colour.
  const std::string param = myword_param(word, scenekit::text_of(scenekit::find(e, "InputField2")));
  start_routine(dbreq::vipinfo("5", param));
  // Keeps the word as sent, not as typed: "a;b" is stored as "ab". The colour in element 5 is not
  // changed locally.
  grown_element(variables.vip_info, 4) = param.substr(0, param.find(';'));
  scenekit::hide(canvas("input_myword_back"));
}

// Bounded by both the number of choices and the list's length, so a short list leaves the
// remaining pictures unchanged.
void show_vip::show_announcer_options() {
  engine::Object* layer = canvas("input_announcer_back");
  const auto& list = variables.announcer_list;
  for (std::size_t i = 0; i < kAnnouncerChoices && i < list.size(); ++i)
    scenekit::set_sprite(scenekit::child_of(layer, "option" + std::to_string(i)), "announcer/" + list[i]);
}

void show_vip::open_select_announcer() {
  auto& e = engine();
  variables.is_open_reroll = true;
  engine::Object* layer = canvas("input_announcer_back");
  scenekit::show(layer);
  scenekit::set_text(scenekit::find(e, "select_announcer_text"), str(419));
  scenekit::set_text(scenekit::find(e, "reroll_text"), str(417));
  // The comparison is strict and the constant is 9, so 10 VP is the least that enables the reroll.
  if (vp() > kRerollVpAbove) scenekit::set_interactable(scenekit::find(e, "reroll"), true);
  // A stored list is reused, so closing and reopening the layer shows the same five pictures, not
  // a new draw.
  variables.announcer_list = stored_announcers(e.settings(), e.random());
  show_announcer_options();
}

// The new list is saved before the request goes out. The answer loads the scene again, and
// open_select_announcer then reads the list back from the settings; unsaved, the old pictures
// would return.
void show_vip::reroll_announcer() {
  auto& e = engine();
  variables.announcer_list = draw_announcers(e.random());
  store_announcers(e.settings(), variables.announcer_list);
  show_announcer_options();
  start_routine(dbreq::vipinfo("11", "0"));
}

void show_vip::select_announcer(int i) {
  const auto& list = variables.announcer_list;
  // An index outside the list does nothing: the layer stays open and no request is sent.
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  // Cleared before the request, or the scene loaded by the answer would open the choice layer
  // again.
  variables.is_open_reroll = false;
  scenekit::hide(canvas("input_announcer_back"));
  const std::string choice = list[static_cast<std::size_t>(i)];
  scenekit::set_sprite(scenekit::find(engine(), "announcer"), "announcer/" + choice);
  start_routine(dbreq::vipinfo("12", choice));
}

// Closes without choosing; the stored list stays, so the same choices return next time.
void show_vip::close_announcer() {
  variables.is_open_reroll = false;
  scenekit::hide(canvas("input_announcer_back"));
}

// Only remembers the pack and asks for confirmation; vp_buy does the buying. Packs run from 1 to 3
// while the handler names start at 2, so vp_buy2 opens pack 1.
void show_vip::open_pack(int option) {
  vp_buy_option_ = option;
  scenekit::show(canvas("vp_buy_popup"));
}
void show_vip::vp_buy2() { open_pack(1); }
void show_vip::vp_buy3() { open_pack(2); }
void show_vip::vp_buy4() { open_pack(3); }

void show_vip::vp_buy() {
  // 0 means no pack is awaiting confirmation; without this guard the subtraction below would index
  // outside the table.
  if (vp_buy_option_ < 1 || vp_buy_option_ > 3) return;
  const VpPack& pack = kVpPacks[static_cast<std::size_t>(vp_buy_option_ - 1)];
  start_routine(dbreq::vipinfo(pack.type, friend_vpcode_));
  // Uses the price now in force: from 50 sushi, pack 2 leaves 30 at the normal price and 36 once a
  // friend's code is accepted.
  grown_element(variables.owned_etc, 1) = std::to_string(sushi() - vp_price(vp_buy_option_));
  scenekit::restart_sound(engine(), "buy");
}

// Resetting the option makes a later vp_buy do nothing until a pack is opened again.
void show_vip::vp_buy_cancel() {
  vp_buy_option_ = 0;
  scenekit::hide(canvas("vp_buy_popup"));
}

void show_vip::open_enter_vpcode() { scenekit::show(canvas("input_vpcode_back")); }

// Only asks about the code. draw_vip_news shows the answer, and prices change in enter_vpcode_ok.
void show_vip::enter_vpcode() {
  start_routine(dbreq::vpcode_check(scenekit::text_of(scenekit::find(engine(), "vpcode"))));
}

void show_vip::enter_vpcode_ok() {
  auto& e = engine();
  friend_vpcode_ = scenekit::text_of(scenekit::find(e, "vpcode"));
  // vp_buy deducts these members while the loop below writes the labels from the same table, so
  // the price shown and the price taken agree.
  vp_price1_ = kVpPacks[0].friend_price;
  vp_price2_ = kVpPacks[1].friend_price;
  vp_price3_ = kVpPacks[2].friend_price;
  for (const VpPack& pack : kVpPacks) {
    scenekit::hide(scenekit::find(e, pack.coupon));
    scenekit::set_text(scenekit::find(e, pack.price_label), std::to_string(pack.friend_price));
    // The lower price can bring a pack within reach: 15 sushi is too little for pack 2 at 20 but
    // enough at 14.
    if (sushi() > pack.friend_price - 1) scenekit::set_interactable(scenekit::find(e, pack.button), true);
  }
  scenekit::hide(canvas("input_vpcode_back"));
}

void show_vip::enter_vpcode_cancel() { scenekit::hide(canvas("input_vpcode_back")); }

// These texts are written on each opening, not in start, so close_vpinfo has only to hide the
// layer.
void show_vip::open_vpinfo() {
  engine::Object* layer = canvas("info_layer");
  scenekit::show(layer);
  scenekit::set_text(scenekit::child_of(layer, "text"), str(413));
  scenekit::set_text(scenekit::child_of(layer, "howtogetvp1"), str(414));
  scenekit::set_text(scenekit::child_of(layer, "howtogetvp2"), str(415));
  scenekit::set_text(scenekit::child_of(layer, "howtogetvp3"), str(416));
  scenekit::set_text(scenekit::child_of(layer, "Button/Text"), str(39));
}

void show_vip::close_vpinfo() { scenekit::hide(canvas("info_layer")); }

}  // namespace game::screens
