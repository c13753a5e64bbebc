-- Limits against throwaway accounts: sign-ups per client address (hashed), and the one
-- friend-code bonus each buyer may pay.

CREATE TABLE IF NOT EXISTS signups (
  account_id BIGINT PRIMARY KEY,
  address_hash TEXT NOT NULL,
  at_ms BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS signups_address ON signups (address_hash, at_ms);
CREATE INDEX IF NOT EXISTS signups_at ON signups (at_ms);

CREATE TABLE IF NOT EXISTS friend_bonuses (
  buyer_id BIGINT PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
  owner_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
  at_ms BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS friend_bonuses_owner ON friend_bonuses (owner_id, at_ms);
