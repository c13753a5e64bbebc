// The addresses the lobby opens: percent-encoding, the support mail, the share pages, and the
// settings that replace the default hosts and ids.
#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "lobby/share_manager.h"
#include "lobby/support_mail.h"
#include "lobby/url_escape.h"
#include "scenekit/addresses.h"

namespace {

using game::lobby::Spaces;
using game::lobby::url_escape;

// Escaping works on UTF-8 bytes with upper-case hex digits, so each Korean letter turns into three
// escapes. A real plus sign becomes %2B in the text, which keeps it distinct from a space written
// as "+".
TEST(UrlEscape, KeepsOnlyUnreservedCharactersAndWritesSpacesAsAsked) {
  struct Case {
    const char* text;
    Spaces spaces;
    const char* escaped;
  } cases[] = {
      {"Sea Wolf's", Spaces::Percent20, "Sea%20Wolf%27s"},
      {"Sea Wolf's", Spaces::Plus, "Sea+Wolf%27s"},
      {"a-b_c.d~e", Spaces::Plus, "a-b_c.d~e"},
      {"?id=x&y/z:", Spaces::Plus, "%3Fid%3Dx%26y%2Fz%3A"},
      {"+%", Spaces::Percent20, "%2B%25"},
      {"\n", Spaces::Percent20, "%0A"},
      {"바다", Spaces::Plus, "%EB%B0%94%EB%8B%A4"},
  };
  for (const Case& c : cases) EXPECT_EQ(url_escape(c.text, c.spaces), c.escaped) << c.text;
}

// The subject is the nickname followed by "'s requirement". The body opens with four line breaks,
// room for the player's own words, and then lists model, system and code, one per line, between
// the rules.
TEST(SupportMail, NamesThePlayerAndTheDeviceBetweenTwoRules) {
  const std::string rule(68, '-');  // "-" needs no escaping
  const std::string url =
      game::lobby::support_mail_url({"help@example.com", "김 바다", "Pixel 7", "Android 14", "42"});
  EXPECT_EQ(
      url,
      "mailto:help@example.com?subject=%EA%B9%80%20%EB%B0%94%EB%8B%A4%27s%20requirement&body=%0A%0A%0A%0A" +
          rule + "%0ADevice%20Model%20%3A%20Pixel%207%0ADevice%20OS%20%3A%20Android%2014%0A" +
          "Referer%20Code%20%3A%2042%0A" + rule);
  // Mail programs show a plus in a mailto address as a plus, so spaces have to be %20. No input
  // here contains one, so any found would be a wrongly written space.
  EXPECT_EQ(url.find('+'), std::string::npos);
}

// The fixed part is passed on unescaped. Facebook's already holds a query, so the link is joined
// with "&", while Twitter's has none and starts one with "?". Spaces in the values become "+".
TEST(SharePages, PutTheEscapedLinkAfterTheirFixedPart) {
  EXPECT_EQ(game::lobby::facebook_share_url("https://fb.test/dialog/feed?app_id=77",
                                            "https://store.test/a?id=b c", "https://fb.test/"),
            "https://fb.test/dialog/feed?app_id=77&link=https%3A%2F%2Fstore.test%2Fa%3Fid%3Db+c"
            "&redirect_uri=https%3A%2F%2Ffb.test%2F");
  EXPECT_EQ(game::lobby::twitter_share_url("https://tw.test/intent/tweet", "a b", "en"),
            "https://tw.test/intent/tweet?text=a+b&lang=en");
}

// With nothing set, the Facebook dialog address ends in a bare "app_id=", because that id has no
// default.
TEST(Addresses, DefaultsUnlessTheSettingsSayOtherwise) {
  engine::Settings settings;
  game::scenekit::Addresses a = game::scenekit::addresses_from(settings);
  EXPECT_EQ(a.store_page(), "https://play.google.com/store/apps/details?id=app.saltline.game");
  EXPECT_EQ(a.facebook_site(), "https://www.facebook.com/");
  EXPECT_EQ(a.facebook_dialog(), "https://www.facebook.com/dialog/feed?app_id=");
  EXPECT_EQ(a.twitter_intent(), "https://twitter.com/intent/tweet");
  EXPECT_EQ(a.support_mail, "support@saltline.app");

  // Each setting replaces its own part alone: the host changes what stands before
  // "/store/apps/details", the package id what follows "id=".
  settings.set_string("store_host", "https://store.test");
  settings.set_string("package_id", "test.game");
  settings.set_string("facebook_app_id", "123");
  settings.set_string("support_mail", "");  // empty counts as absent
  a = game::scenekit::addresses_from(settings);
  EXPECT_EQ(a.store_page(), "https://store.test/store/apps/details?id=test.game");
  EXPECT_EQ(a.facebook_dialog(), "https://www.facebook.com/dialog/feed?app_id=123");
  EXPECT_EQ(a.support_mail, "support@saltline.app");
}

}  // namespace
