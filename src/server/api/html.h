// HTML and form helpers of the admin console: escaping for text and attributes, and decoding
// of application/x-www-form-urlencoded bodies and query strings.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace server::api {

// & < > " ' as entities.
std::string html_escape(std::string_view text);
// "a=1&b=x+y%21" -> {a: "1", b: "x y!"}; a later repeat of a name wins; malformed escapes stay.
std::map<std::string, std::string> decode_form_urlencoded(std::string_view text);
// The text with every byte but letters, digits and -_.~ percent-escaped.
std::string url_encode(std::string_view text);

}  // namespace server::api
