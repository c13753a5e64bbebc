// Player text that reaches other players: strictly valid UTF-8 or refused, no rich-text tags,
// and nicknames that are visible and cannot pass for someone else's.
#include "support.h"

namespace server::test {
namespace {

// Checks how text from a player is treated in sign-ins (command 1), chat lines (32), renames (18)
// and the word of command 35, on both database backends. Malformed bytes get status 400 and leave
// no row behind. A rename answers 1 when accepted, 201 when the name itself is unacceptable and
// 203 when it belongs to someone else. A sign-in with an unacceptable nickname still succeeds,
// under a default name built from the account number.
class PlayerText : public ServerTest {};

TEST_P(PlayerText, InvalidUtf8IsABadFieldEverywhere) {
  const Player p = sign_in("text-1", "Fisher");
  // Each entry breaks UTF-8 in its own way: E0 80 BA spends three bytes on U+003A, ED A0 80
  // encodes U+D800, F4 90 80 80 would be U+110000, and E3 81 lacks its third byte.
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"an overlong ':'", "a\xE0\x80\xBA"}, {"an overlong '/'", "\xC0\xAF"},
      {"a surrogate", "\xED\xA0\x80"},      {"above U+10FFFF", "\xF4\x90\x80\x80"},
      {"a cut sequence", "\xE3\x81"},
  };
  for (const auto& [what, text] : bad) {
    EXPECT_EQ(client_
                  ->post({{"command", "1"},
                          {"gpgs_id", std::string("new-") + what},
                          {"gpgs_nickname", text},
                          {"lang_code", "10"},
                          {"version", "zof225"}})
                  .status,
              400)
        << what << " in a sign-in";
    EXPECT_EQ(call(32, {{"chat_content", text}}, &p).status, 400) << what << " in a chat line";
    EXPECT_EQ(call(35, {{"type", "5"}, {"param", text + ";FF0000"}}, &p).status, 400)
        << what << " in the word";
    EXPECT_EQ(call(18, {{"nick", text}, {"cont", "KR"}, {"lang", "10"}}, &p).status, 400)
        << what << " as a name";
  }
  EXPECT_EQ(sql("SELECT COUNT(*) FROM accounts")[0].integer(0), 1) << "nothing stored";
  EXPECT_EQ(sql("SELECT COUNT(*) FROM chat")[0].integer(0), 0);
  EXPECT_EQ(call(32, {{"chat_content", "\xF0\x9F\x90\x9F \xEB\x82\x9A\xEC\x8B\x9C"}}, &p).body, "1")
      << "a fish emoji and Korean are fine";
}

TEST_P(PlayerText, TagBracketsAreStrippedSoNoPlayerRestylesAnothersScreen) {
  // Sign-in drops just the brackets and keeps what stood between them. The rename at the end of
  // this test is stricter: it refuses a bracketed name with 201.
  const Player p = sign_in("text-2", "<b>Ghost</b>");
  EXPECT_EQ(p.info[1], "bGhost/b");
  EXPECT_EQ(call(32, {{"chat_content", "<size=1000>huge</size>"}}, &p).body, "1");
  EXPECT_EQ(call(31, {{"chat_index", "-1"}}).body, "1&bGhost/b#size=1000huge/size");
  EXPECT_EQ(call(35, {{"type", "5"}, {"param", "<b>Big</b>;FF0000"}}, &p).body.find('<'), std::string::npos);
  EXPECT_EQ(call(18, {{"nick", "<i>x"}, {"cont", "KR"}, {"lang", "10"}}, &p).body, "201");
}

TEST_P(PlayerText, NicknamesAreNormalisedVisibleAndUniqueWhateverTheirCase) {
  const Player first = sign_in("text-3", "Marlin");
  const Player p = sign_in("text-4", "Tuna");
  struct Case {
    const char* what;
    std::string nick, reply;
  };
  // One player tries these in order. The refusals leave the name Tuna alone, and only the last
  // entry renames the account, to the name checked after the loop.
  const std::vector<Case> cases = {
      {"only a space", " ", "201"},
      {"only a zero-width space", "\xE2\x80\x8B", "201"},
      {"a zero-width space inside", "Mar\xE2\x80\x8Blin", "201"},
      {"a Hangul filler", "\xE3\x85\xA4", "201"},
      {"another player's name in other case", "MARLIN", "203"},
      {"another's name in full-width letters",
       "\xEF\xBC\xAD"
       "arlin",
       "203"},
      {"a full-width default name of account 1", "\xEF\xBC\xA1ngler1", "203"},
      {"a default name in lower case", "angler1", "203"},
      {"full-width letters of a free name", "\xEF\xBC\xA2\xEF\xBD\x8F\xEF\xBD\x82", "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(call(18, {{"nick", c.nick}, {"cont", "KR"}, {"lang", "10"}}, &p).body, c.reply) << c.what;
  EXPECT_EQ(sign_in("text-4").info[1], "Bob") << "stored NFKC-normalised";
  // The defaults follow the account numbers: text-3 and text-4 are accounts 1 and 2, so these
  // sign-ups become 3 and 4.
  EXPECT_EQ(sign_in("text-5", "BOB").info[1], "Angler3") << "a new player cannot take it in another case";
  EXPECT_EQ(sign_in("text-6", "\xE2\x80\x8B").info[1], "Angler4") << "nor sign up invisible";
  (void)first;
}

TEST_P(PlayerText, OverLongNicknameInputIsRefusedUnread) {
  // Normalising runs of combining marks takes time that grows with the square of their length:
  // such input is refused before anything normalises it.
  std::string marks_60k = "a";
  // The marks are in the wrong canonical order: U+0316 has class 220 and U+0301 class 230, so
  // normalising must move each later mark ahead of the 15000 before it, up to 225 million steps by
  // adjacent swaps.
  for (int i = 0; i < 15000; ++i) marks_60k += "\xCC\x81";  // U+0301
  for (int i = 0; i < 15000; ++i) marks_60k += "\xCC\x96";  // U+0316
  std::string e_with_31_marks = "e";
  // Stream-safe text allows 30 combining marks in a row. This is one more but only 63 bytes long,
  // so the byte limit alone would let it through.
  for (int i = 0; i < 31; ++i) e_with_31_marks += "\xCC\x81";
  std::string padded = "Marlin";
  for (int i = 0; i < 90; ++i) padded += "\xE2\x80\x8B";  // zero-width spaces: 276 bytes
  struct Case {
    const char* what;
    std::string nick;
  };
  const std::vector<Case> cases = {
      {"a 60 KB run of combining marks", marks_60k},
      {"more combining marks in a row than stream-safe text has", e_with_31_marks},
      {"more than 256 bytes", padded},
  };
  const Player p = sign_in("text-long", "Tuna");
  int n = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(call(18, {{"nick", c.nick}, {"cont", "KR"}, {"lang", "10"}}, &p).body, "201") << c.what;
    // A new id each time makes the server judge the nickname, since a known id would just return
    // its stored name.
    const Player fresh = sign_in("text-long-" + std::to_string(n++), c.nick);
    EXPECT_EQ(fresh.info[1], "Angler" + fresh.no) << c.what << ": the sign-in takes the default name";
  }
  EXPECT_EQ(sign_in("text-long").info[1], "Tuna");
}

INSTANTIATE_TEST_SUITE_P(Backends, PlayerText, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
