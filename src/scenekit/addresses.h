// The outside addresses screens open: the support mail, the store page and the share pages.
// Each is a setting of the persisted store (key in brackets) with a default used when absent.
#pragma once

#include <string>

namespace engine {
class Settings;
}

namespace game::scenekit {

struct Addresses {
  std::string support_mail;     // "support_mail": the support mail address
  std::string store_host;       // "store_host": scheme and host of the store
  std::string package_id;       // "package_id": the game's id in the store
  std::string facebook_host;    // "facebook_host": scheme and host of the Facebook site
  std::string facebook_app_id;  // "facebook_app_id": the game's Facebook application id (no default)
  std::string twitter_host;     // "twitter_host": scheme and host of Twitter

  // The store page: store_host + "/store/apps/details?id=" + package_id.
  std::string store_page() const;
  // The Facebook site: facebook_host + "/".
  std::string facebook_site() const;
  // The Facebook share dialog up to its "app_id": facebook_host + "/dialog/feed?app_id=" + id.
  std::string facebook_dialog() const;
  // The Twitter share intent: twitter_host + "/intent/tweet".
  std::string twitter_intent() const;
};

// The addresses from `settings`, defaults where a key is absent or empty.
Addresses addresses_from(const engine::Settings& settings);

}  // namespace game::scenekit
