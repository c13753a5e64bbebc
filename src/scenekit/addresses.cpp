// Outside addresses read from the settings store, with the game's defaults.
#include "scenekit/addresses.h"

#include <string_view>

#include "engine/core/settings.h"

namespace game::scenekit {
namespace {
// Reads the address parts from the settings and joins them into full addresses on request. The
// default is applied twice, once for an absent key and once for a stored empty string, so a
// blanked setting cannot produce an address without its host.
std::string setting_or(const engine::Settings& settings, std::string_view key, std::string_view fallback) {
  std::string value = settings.get_string(key, std::string(fallback));
  return value.empty() ? std::string(fallback) : value;
}
}  // namespace

// The parts are joined as they stand, so a stored host should not end in a slash.
std::string Addresses::store_page() const { return store_host + "/store/apps/details?id=" + package_id; }
std::string Addresses::facebook_site() const { return facebook_host + "/"; }
std::string Addresses::facebook_dialog() const {
  return facebook_host + "/dialog/feed?app_id=" + facebook_app_id;
}
std::string Addresses::twitter_intent() const { return twitter_host + "/intent/tweet"; }

Addresses addresses_from(const engine::Settings& settings) {
  Addresses a;
  a.support_mail = setting_or(settings, "support_mail", "support@saltline.app");
  a.store_host = setting_or(settings, "store_host", "https://play.google.com");
  a.package_id = setting_or(settings, "package_id", "app.saltline.game");
  a.facebook_host = setting_or(settings, "facebook_host", "https://www.facebook.com");
  // Skips setting_or because there is no default; with an empty id, facebook_dialog ends in
  // "app_id=".
  a.facebook_app_id = settings.get_string("facebook_app_id");
  a.twitter_host = setting_or(settings, "twitter_host", "https://twitter.com");
  return a;
}

}  // namespace game::scenekit
