// Session-token digests that passed a check lately, by account: a write whose digest is here
// skips the read check before it queues for its lane (its transaction checks it again, and a
// digest that fails there is forgotten), so a player's writes cost no extra round trip while
// junk tokens are still refused before they reach a lane.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server::api {

class TokenCache {
 public:
  bool has(std::int64_t account, std::string_view digest) const;
  void remember(std::int64_t account, const std::string& digest);
  // Forgets `digest` of `account` (a junk token does not evict the one that passed).
  void forget(std::int64_t account, std::string_view digest);

 private:
  static constexpr std::size_t kMaxAccounts = 200000;  // then it starts afresh
  mutable std::mutex mutex_;
  std::unordered_map<std::int64_t, std::string> digests_;
};

}  // namespace server::api
