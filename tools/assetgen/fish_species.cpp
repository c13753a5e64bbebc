// The species of the fish table: each one's family body plan, colours and markings.
#include <string_view>

#include "fish_look.h"

namespace assetgen {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0xE05A6A becomes about 0.88, 0.35, 0.42. Bits above
// the lowest 24 are ignored.
constexpr Rgb hex(unsigned v) {
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// One table row, filled by position, so the fields must stay in this order and a row can leave out
// only fields at its end. Colours stay packed as 0xRRGGBB here, and fish_look turns them into Rgb.
struct Species {
  // Compared with the whole name, so it has to equal the last part of the picture path exactly.
  std::string_view name;
  FishPlan plan;
  unsigned back, belly, fin;
  FishMark mark = FishMark::None;
  // Kept by rows that end at their mark. A row that goes on to an accent must write something
  // here, and those without a mark put 0.
  unsigned mark_colour = 0x1A1A1E;
  // 0 is passed on unchanged and leaves the number to the mark's own default.
  int marks = 0;
  // Because 0 stands for none, pure black cannot be an accent; john_dory uses the near-black
  // 0x1E1C18 instead.
  unsigned accent = 0;  // 0: none
  // Comes last, so a row that sets it must also write an accent: yellow_croaker has a real one,
  // goldeye_rockfish writes 0 to go without.
  bool gold_eye = false;
};

using P = FishPlan;
using M = FishMark;

// Searched from the top by exact name, and the first match wins. A misspelled name raises no
// error: the species then drops to the family words and random colours below. For example, the
// red_seabream row gives a Bream plan with back 0xE05A6A, belly 0xF8DCDA, fin 0xE8788A and 22 back
// spots in 0x60B8F0, and by stopping there it has neither an accent nor a gold eye.
constexpr Species kSpecies[] = {
    {"yellowfin_goby", P::Goby, 0x8C7B5A, 0xE8E0C8, 0xC9A54A, M::Spots, 0x4A3A28, 26, 0xE8C440},
    {"japanese_whiting", P::Herring, 0xC9C2A8, 0xF4F1E6, 0xD8D2BC, M::None, 0, 0, 0xE6D9A0},
    {"jack_mackerel", P::Jack, 0x5E7F8C, 0xEDEFEA, 0x9FA9A2, M::None, 0, 0, 0xC9B86A},
    {"japanese_sardine", P::Herring, 0x2F5C7E, 0xF0F3F4, 0xA5B4BE, M::Spots, 0x1B2A3A, 7},
    {"chub_mackerel", P::Tuna, 0x2F7A72, 0xF1F4F0, 0x5D7B78, M::Wavy, 0x15302E, 14},
    {"gizzard_shad", P::Herring, 0x4E6F86, 0xEFF1EE, 0xB8C0BE, M::Stripes, 0x6A8396, 5, 0x20384C},
    {"grey_mullet", P::Mullet, 0x5C6870, 0xE9ECEA, 0x7F8A8E, M::Stripes, 0x465158, 6},
    {"japanese_halfbeak", P::Halfbeak, 0x5D8C8A, 0xF2F4F0, 0xA9B9B4, M::None, 0, 0, 0xD6452E},
    {"rainbow_wrasse", P::Wrasse, 0x3F8F6F, 0xF0D9A8, 0xD98C5F, M::Stripes, 0xE2733A, 2, 0x3C6FB8},
    {"bartail_flathead", P::Flathead, 0x7A6A55, 0xE8E2D4, 0x8A7A62, M::Spots, 0x3E3226, 30, 0xD0A050},
    {"marbled_rockfish", P::Rockfish, 0x5B4A3C, 0xC8B8A0, 0x6A5646, M::Mottled, 0x2E241C, 14},
    {"japanese_surfperch", P::Bream, 0x6A6E74, 0xDADBD8, 0x8A8E8C, M::None, 0, 0, 0xB04A3A},
    {"threadsail_filefish", P::Filefish, 0x9A8E6A, 0xD8D0B4, 0xB8A674, M::Spots, 0x5A4E36, 18},
    {"marbled_flounder", P::Flatfish, 0x6E5E48, 0xF2EEE6, 0x7A6A52, M::Mottled, 0x3A3024, 16},
    {"black_rockfish", P::Rockfish, 0x3A3A3C, 0x8C8A88, 0x3E3E40, M::Mottled, 0x1C1C1E, 8},
    {"chicken_grunt", P::Perch, 0x7A7A5C, 0xE6E2CE, 0x8C8660, M::Stripes, 0xC9B070, 3},
    {"japanese_seabass", P::Perch, 0x4C5E6C, 0xF2F3F0, 0x6C7A84, M::None},
    {"white_croaker", P::Perch, 0xA59A86, 0xF4F0E6, 0xC6B896, M::None, 0, 0, 0xD6C28A},
    {"lizardfish", P::Lizardfish, 0x8A7258, 0xEDE4D4, 0x9C8668, M::Saddles, 0x4E3C2A, 7},
    {"red_gurnard", P::Gurnard, 0xC8423A, 0xF4DDD0, 0xC85044, M::None, 0, 0, 0x3F7FD0},
    {"japanese_anchovy", P::Herring, 0x3A6C86, 0xEEF2F4, 0xB4C6CE, M::Stripes, 0xC8D4DA, 1},
    {"needlefish", P::Needlefish, 0x3F7C86, 0xF0F4F2, 0x6F9AA0, M::Stripes, 0x2A5A7A, 1},
    {"black_scraper", P::Filefish, 0x3E4A52, 0x7C8890, 0x4A5862, M::Mottled, 0x26303A, 10},
    {"spanish_mackerel", P::Tuna, 0x3C6E8A, 0xF2F4F2, 0x6C8592, M::Spots, 0x1F3E52, 40},
    {"conger_eel", P::Eel, 0x5A4E44, 0xD8D0C2, 0x4A4038, M::BackSpots, 0xEAE4D8, 18},
    {"tiger_puffer", P::Puffer, 0x4E4A44, 0xF4F2EE, 0x3C3A36, M::Spots, 0x1A1816, 3, 0xF4F2EE},
    {"black_porgy", P::Bream, 0x3A4044, 0xB6BAB8, 0x303538, M::None},
    {"pacific_saury", P::Saury, 0x2E4E7A, 0xF0F2F4, 0x6A8098, M::None, 0, 0, 0xE8C040},
    {"red_stingray", P::Ray, 0x8A5A3A, 0xF0D8C4, 0x7A4A2E, M::None, 0, 0, 0xD8904A},
    {"spotted_knifejaw", P::Bream, 0xB0B2AE, 0xE4E4DE, 0x7A7C78, M::Spots, 0x1C1C1C, 34},
    {"largehead_hairtail", P::Hairtail, 0xC8D0D8, 0xF6F8FA, 0xE0E6EA, M::None, 0, 0, 0xE6EEF4},
    {"yellow_croaker", P::Perch, 0xB0963E, 0xF4D64A, 0xD8B43A, M::None, 0, 0, 0xF0C030, true},
    {"pacific_cod", P::Cod, 0x8A7858, 0xECE8DE, 0x8E7C5E, M::Spots, 0x5A4A34, 40},
    {"brown_croaker", P::Perch, 0x7E6248, 0xD8C6AC, 0x8C6E50, M::None},
    {"red_bigeye", P::Bigeye, 0xD23A30, 0xF08878, 0xC83028, M::None, 0, 0, 0x8E1E18},
    {"sevenband_grouper", P::Grouper, 0x6E6A5E, 0xB8B4A4, 0x5E5A50, M::Bars, 0x2E2C26, 7},
    {"crimson_seabream", P::Bream, 0xD8506A, 0xF6D2D2, 0xE2788A, M::BackSpots, 0x7AB8E8, 12, 0xF0B030},
    {"striped_bonito", P::Tuna, 0x2C4E6E, 0xECEFF0, 0x4A6278, M::Stripes, 0x1E364E, 5},
    {"red_tilefish", P::Tilefish, 0xD0605A, 0xF6D8CC, 0xE4A04A, M::None, 0, 0, 0xF0D060},
    {"longtooth_grouper", P::Grouper, 0x6A5C4C, 0xB8A890, 0x5A4C3E, M::Oblique, 0x3E3428, 6},
    {"atka_mackerel", P::Greenling, 0x6C6A4A, 0xE6E0C4, 0x8A8454, M::Bars, 0x2E2C1E, 5},
    {"mottled_spinefoot", P::Disc, 0x7A7656, 0xD8D4BC, 0x8C8662, M::Mottled, 0x4E4A34, 14},
    {"korean_rockfish", P::Rockfish, 0x4A4236, 0xB0A48C, 0x4C4438, M::Mottled, 0x221E18, 10},
    {"bensasi_goatfish", P::Goatfish, 0xD8905A, 0xF6E6D4, 0xE0B060, M::Stripes, 0xF0C040, 1},
    {"red_lionfish", P::Lionfish, 0xB83A2A, 0xF2E0D4, 0xE8D0C4, M::Bars, 0xF4ECE4, 9, 0x8E2418},
    {"porcupinefish", P::Porcupine, 0x9A8E6A, 0xF2EEE2, 0xB4A880, M::Spots, 0x3A3426, 24},
    {"dolphinfish", P::Dolphinfish, 0x2E8E6E, 0xF0DC5A, 0x3A7EA0, M::Spots, 0x2A5EA8, 30, 0xF2D040},
    {"largescale_blackfish", P::Bream, 0x34383A, 0x6E7270, 0x2C3032, M::None},
    {"striped_jack", P::Jack, 0x6A8A8E, 0xEEF0E8, 0x9AAAA6, M::Stripes, 0xE8C84A, 1},
    {"japanese_butterfish", P::Pomfret, 0x8EA0AE, 0xF2F4F4, 0xB2BEC6, M::Spots, 0x6A7C8A, 10},
    {"redspotted_grouper", P::Grouper, 0x8A7A60, 0xD8C8A8, 0x7E6E54, M::Spots, 0xC8483A, 40},
    {"rock_bream", P::Bream, 0x3C4450, 0xD8D4C4, 0x4A5058, M::Bars, 0x1C2026, 7},
    {"sheepshead_wrasse", P::Hump, 0x8A3A4E, 0xE8C4B4, 0x7A3442, M::None, 0, 0, 0xF2F0EA},
    {"silver_pomfret", P::Pomfret, 0xA8B2BA, 0xF4F6F6, 0xC4CCD2, M::None},
    {"threadfin_bream", P::Perch, 0xD87890, 0xF6E4E4, 0xE8A0B0, M::Stripes, 0xF0C848, 3},
    {"bluefin_tuna", P::Tuna, 0x1C2E5A, 0xE8EEF2, 0x3A4A6A, M::None, 0, 0, 0xE8C040},
    {"great_barracuda", P::Barracuda, 0x4E626C, 0xEEF2F0, 0x56666E, M::Bars, 0x2A363E, 18},
    {"cobia", P::Jack, 0x4A3C34, 0xE8E2D8, 0x40342C, M::Stripes, 0x1E1814, 2},
    {"red_seabream", P::Bream, 0xE05A6A, 0xF8DCDA, 0xE8788A, M::BackSpots, 0x60B8F0, 22},
    {"japanese_parrotfish", P::Wrasse, 0x3E9A8A, 0xC8E4C8, 0xD86A5A, M::Mottled, 0x2A7A6A, 12, 0xE84A8A},
    {"moray_eel", P::Moray, 0x5A5A2E, 0xB8B47A, 0x4E4E28, M::Reticulate, 0xE8E0A0, 30},
    {"crescent_sweetlips", P::Bream, 0xD8D0A8, 0xF4F0DE, 0xE8D060, M::Stripes, 0x2A2A28, 4},
    {"john_dory", P::Dory, 0x9A9070, 0xD8D0B0, 0x8E8464, M::None, 0, 0, 0x1E1C18},
    {"spotted_halibut", P::Flatfish, 0x6A5E4A, 0xF2EEE6, 0x746652, M::Spots, 0x2E281E, 16},
    {"blackthroat_seaperch", P::Perch, 0xD8483E, 0xF4C8BE, 0xE05A4E, M::None, 0, 0, 0x1E1416},
    {"splendid_alfonsino", P::Bigeye, 0xE03A2E, 0xF6A090, 0xE84A3A, M::None, 0, 0, 0xF2A040, true},
    {"albacore", P::Tuna, 0x263E64, 0xEEF2F4, 0x3A4E70, M::None, 0, 0, 0xF0F0F0},
    {"olive_flounder", P::Flatfish, 0x5E5A3C, 0xF2EEE6, 0x6A6442, M::Spots, 0x8E8A6A, 20},
    {"wahoo", P::Barracuda, 0x2A5E86, 0xEEF2F4, 0x3A6C8E, M::Bars, 0x1E3E62, 22},
    {"yellowfin_tuna", P::Tuna, 0x1E3868, 0xEEF0F2, 0xE8C030, M::Stripes, 0xE8C040, 1, 0xF2D040},
    {"humphead_wrasse", P::Hump, 0x3A8A7A, 0x8AC4A8, 0x2E7A6A, M::Reticulate, 0x2A5E56, 14},
    {"yellowtail", P::Jack, 0x3E6A8A, 0xF0F2EE, 0xE8C850, M::Stripes, 0xF0C840, 1, 0xF0C840},
    {"pacific_halibut", P::Flatfish, 0x5A5044, 0xF4F2EE, 0x625648, M::Mottled, 0x3E362C, 10},
    {"fat_greenling", P::Greenling, 0x7A5E3A, 0xE4D4B8, 0x8A6A40, M::Mottled, 0x4E3A22, 12},
    {"skipjack_tuna", P::Tuna, 0x2A3A6A, 0xF0F2F4, 0x3E4C6E, M::Stripes, 0x3A4A6A, 4},
    {"giant_grouper", P::Grouper, 0x5A5444, 0x9A9270, 0x4A4436, M::Mottled, 0x3A3628, 14, 0xD0B040},
    {"swordfish", P::Swordfish, 0x3A3A4E, 0xDCDCE0, 0x3E3E52, M::None},
    {"striped_marlin", P::Billfish, 0x1E3C6A, 0xEEF2F4, 0x2E4A78, M::Bars, 0x8AB8E8, 12},
    {"yellowtail_amberjack", P::Jack, 0x4E7A86, 0xF2F2EC, 0xE0C050, M::Stripes, 0xE8C850, 1, 0xE8C850},
    {"blackfin_seabass", P::Perch, 0x3A3E44, 0xA8ACAA, 0x1E2024, M::None},
    {"goldeye_rockfish", P::Rockfish, 0xC86A4A, 0xF0D0B8, 0xD87A58, M::Mottled, 0x8E3E2A, 8, 0, true},
    {"bonefish", P::Herring, 0x8A9AA4, 0xF4F6F6, 0xB8C4CA, M::Stripes, 0x7A8A94, 6},
    {"stripey", P::Disc, 0xF0D040, 0xF6E8A0, 0xE8C030, M::Oblique, 0x1E1E1E, 5},
    {"finepatterned_puffer", P::Puffer, 0x7A8A5A, 0xF4F2EA, 0x8A9A64, M::Reticulate, 0xE8E8D8, 20},
    {"bigeye_tuna", P::Tuna, 0x1A2A58, 0xE8ECF0, 0xE8C840, M::None, 0, 0, 0xF0D040},
    {"giant_trevally", P::Jack, 0x4A5A62, 0xD8DCD8, 0x3A464E, M::Spots, 0x2A3238, 10},
    {"dogtooth_tuna", P::Tuna, 0x2A4A6A, 0xEEF0F0, 0x4A6074, M::None, 0, 0, 0xE8E8E8},
    {"greater_amberjack", P::Jack, 0x6A6E5A, 0xEEECE0, 0xA89A5A, M::Oblique, 0x3A3C30, 1, 0xD8B860},
    {"sailfish", P::Sailfish, 0x1E3A6A, 0xEEF2F4, 0x2A4A8A, M::Bars, 0x8AC0EE, 14, 0x3A7AC8},
};

// Families by a word of the name, for species not in the table.
struct FamilyWord {
  // Looked for anywhere in the name, also inside a longer word, so "amberjack" already matches
  // "jack".
  std::string_view word;
  FishPlan plan;
};
// Consulted only when no row above has the name. The first entry found in the name decides, so the
// order counts whenever a name contains several of these words with different plans.
constexpr FamilyWord kFamilies[] = {
    {"ray", P::Ray},           {"flounder", P::Flatfish}, {"halibut", P::Flatfish}, {"sole", P::Flatfish},
    {"puffer", P::Puffer},     {"moray", P::Moray},       {"eel", P::Eel},          {"tuna", P::Tuna},
    {"mackerel", P::Tuna},     {"bonito", P::Tuna},       {"marlin", P::Billfish},  {"grouper", P::Grouper},
    {"rockfish", P::Rockfish}, {"bream", P::Bream},       {"porgy", P::Bream},      {"wrasse", P::Wrasse},
    {"jack", P::Jack},         {"amberjack", P::Jack},    {"sardine", P::Herring},  {"cod", P::Cod},
};

}  // namespace

// A listed species is copied from its row without touching `rng`, so it looks the same for any
// seed and leaves the caller's random sequence where it was. For an unlisted one the name decides
// only the plan, while colours and mark are drawn from `rng`; getting the same look again needs a
// generator in the same state.
FishLook fish_look(const std::string& name, Rng& rng) {
  // A plain scan from the top; comparing whole names keeps "tuna" from matching "bigeye_tuna".
  for (const Species& s : kSpecies)
    if (s.name == name) {
      FishLook k;
      k.plan = s.plan;
      k.back = hex(s.back);
      k.belly = hex(s.belly);
      k.fin = hex(s.fin);
      k.mark = s.mark;
      k.mark_colour = hex(s.mark_colour);
      k.marks = s.marks;
      // Taken from the packed value, because after conversion an accent of 0 is just black and can
      // no longer be told from a missing one.
      k.has_accent = s.accent != 0;
      k.accent = hex(s.accent);
      k.gold_eye = s.gold_eye;
      return k;
    }
  // Starts from the FishLook defaults, so a name without any family word keeps the Perch plan.
  FishLook k;
  for (const FamilyWord& f : kFamilies)
    if (name.find(f.word) != std::string::npos) {
      k.plan = f.plan;
      // Stops at the first hit; without this a later word in the list would replace the plan.
      break;
    }
  // The single random hue, in degrees round the colour circle. The belly, fin and mark colours are
  // all derived from the back, so this one draw sets the tone of the whole fish.
  const double hue = rng.range(0, 360);
  // The narrow ranges hold the back to muted, middling tones, with neither greys nor glaring
  // colours.
  k.back = hsv(hue, rng.range(0.3, 0.6), rng.range(0.35, 0.6));
  // Belly, fin and mark each blend the back with a fixed tone: near-white here, mid grey for the
  // fin and near-black for the mark.
  k.belly = mix(k.back, {0.96, 0.95, 0.92}, 0.85);
  k.fin = mix(k.back, {0.5, 0.5, 0.5}, 0.3);
  // The cast depends on the order of FishMark, whose values 0 to 3 are None, Bars, Stripes and
  // Spots. Reordering that enum, or adding a mark near its start, changes what unlisted species
  // can get.
  k.mark = static_cast<FishMark>(rng.pick(4));
  k.mark_colour = mix(k.back, {0.05, 0.05, 0.05}, 0.6);
  // `marks` is still 0, which asks for the mark's default number, and the accent and gold eye stay
  // off.
  return k;
}

}  // namespace assetgen
