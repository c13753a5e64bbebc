// Share pages.
#include "lobby/share_manager.h"

#include "engine/core/engine.h"
#include "lobby/url_escape.h"
#include "scenekit/addresses.h"

namespace game::lobby {

// The values are escaped one by one, so a "&" or "=" inside the link becomes "%26" or "%3D" and
// cannot split the query. The dialog address must already contain its "?", since the first part
// added here starts with "&".
std::string facebook_share_url(const std::string& dialog, const std::string& link,
                               const std::string& redirect) {
  return dialog + "&link=" + url_escape(link, Spaces::Plus) +
         "&redirect_uri=" + url_escape(redirect, Spaces::Plus);
}

// Here the "?" is added, so the intent address must come without a query of its own.
std::string twitter_share_url(const std::string& intent, const std::string& text,
                              const std::string& language) {
  return intent + "?text=" + url_escape(text, Spaces::Plus) + "&lang=" + url_escape(language, Spaces::Plus);
}

share_manager::share_manager() {
  // Callers that go by name depend on these strings; they have to stay in step with whatever
  // refers to them.
  expose("OnBtnFaceBook", [this] { OnBtnFaceBook(); });
  expose("OnBtnTwitter", [this] { OnBtnTwitter(); });
  expose("OnBtnGooglePlay", [this] { OnBtnGooglePlay(); });
}

void share_manager::OnBtnFaceBook() {
  const scenekit::Addresses a = scenekit::addresses_from(engine().settings());
  // The four unused texts are passed empty; the store page is the link and the Facebook site the
  // place to return to.
  ShareToFacebook(a.store_page(), "", "", "", "", a.facebook_site());
}

void share_manager::OnBtnTwitter() {
  // The store address itself is the text of the message, and the language is fixed to "en"
  // whatever the player's own is.
  ShareToTwitter(scenekit::addresses_from(engine().settings()).store_page(), "en");
}

void share_manager::OnBtnGooglePlay() {
  engine().device().open_url(scenekit::addresses_from(engine().settings()).store_page());
}

void share_manager::ShareToFacebook(const std::string& link, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string& redirect) {
  engine().device().open_url(
      facebook_share_url(scenekit::addresses_from(engine().settings()).facebook_dialog(), link, redirect));
}

void share_manager::ShareToTwitter(const std::string& text, const std::string& language) {
  engine().device().open_url(
      twitter_share_url(scenekit::addresses_from(engine().settings()).twitter_intent(), text, language));
}

}  // namespace game::lobby
