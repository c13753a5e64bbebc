// Address checks for the transport, on libcurl's own URL parser so that what is checked is
// exactly what libcurl will connect to.
#include "platform/http/url_policy.h"

#include <curl/curl.h>

#include <memory>

namespace platform::http {
namespace {

// Splits an address into scheme and host with libcurl's URL API and decides from those two whether
// a request may go out. Both public checks parse the text afresh through the same helper and share
// no state. Text that does not parse is refused by one and counts as not loopback for the other.
struct UrlParts {
  std::string scheme;
  std::string host;
};

std::optional<UrlParts> parse(std::string_view url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle) return std::nullopt;
  const std::string text(url);
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  for (auto [part, out] :
       {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* value = nullptr;
    if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK) return std::nullopt;
    *out = value;
    curl_free(value);
  }
  return parts;
}

}  // namespace

std::optional<std::string> refusal_reason(std::string_view url) {
  auto parts = parse(url);
  if (!parts)
    return "\"" + std::string(url) +
           "\" is not a valid address; give one such as https://host/zof_server.php";
  if (parts->scheme == "https") return std::nullopt;
  if (parts->scheme == "http") {
    if (parts->host == "127.0.0.1") return std::nullopt;
    return "plain http:// is only allowed to 127.0.0.1, not to \"" + parts->host +
           "\"; use an https:// address for a remote server";
  }
  return "the scheme \"" + parts->scheme + "\" of \"" + std::string(url) +
         "\" is not supported; use https://";
}

bool is_loopback(std::string_view url) {
  auto parts = parse(url);
  return parts && parts->host == "127.0.0.1";
}

}  // namespace platform::http
