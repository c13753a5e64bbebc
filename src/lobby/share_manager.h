// share_manager: the share pages of the lobby's one-time share buttons, opened in the
// browser: the store page shared on Facebook or Twitter, or the store page itself.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game::lobby {

// dialog + "&link=" + link + "&redirect_uri=" + redirect, both escaped (spaces as "+"); the
// dialog address already carries its "app_id".
std::string facebook_share_url(const std::string& dialog, const std::string& link,
                               const std::string& redirect);
// intent + "?text=" + text + "&lang=" + language, both escaped (spaces as "+").
std::string twitter_share_url(const std::string& intent, const std::string& text,
                              const std::string& language);

class share_manager : public engine::Component {
 public:
  share_manager();
  std::string_view type_name() const override { return "share_manager"; }

  void OnBtnFaceBook();
  void OnBtnTwitter();
  void OnBtnGooglePlay();
  // name, caption, description and picture are not used by the share dialog.
  void ShareToFacebook(const std::string& link, const std::string& name, const std::string& caption,
                       const std::string& description, const std::string& picture,
                       const std::string& redirect);
  void ShareToTwitter(const std::string& text, const std::string& language);
};

}  // namespace game::lobby
