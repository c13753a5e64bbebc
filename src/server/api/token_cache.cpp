// The token cache: one digest per account behind one mutex.
#include "server/api/token_cache.h"

namespace server::api {

bool TokenCache::has(std::int64_t account, std::string_view digest) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = digests_.find(account);
  return it != digests_.end() && it->second == digest;
}

void TokenCache::remember(std::int64_t account, const std::string& digest) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only a new account arriving at the limit empties the map. An account already present just has
  // its digest replaced, so the map never exceeds kMaxAccounts entries. Dropped accounts are
  // absent from has() until they are remembered again.
  if (digests_.size() >= kMaxAccounts && !digests_.count(account)) digests_.clear();
  digests_[account] = digest;
}

void TokenCache::forget(std::int64_t account, std::string_view digest) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = digests_.find(account);
  if (it != digests_.end() && it->second == digest) digests_.erase(it);
}

}  // namespace server::api
