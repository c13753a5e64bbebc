// Which addresses the transport may post to: any https:// address, and plain http:// only to
// the loopback address 127.0.0.1 (the embedded server and tests). Everything else is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::http {

// Why `url` may not be used, or nullopt when it may.
std::optional<std::string> refusal_reason(std::string_view url);

// True when `url` names the loopback host 127.0.0.1 (no proxy is used for it).
bool is_loopback(std::string_view url);

}  // namespace platform::http
