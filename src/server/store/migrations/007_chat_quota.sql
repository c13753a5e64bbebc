-- The chat rate is kept on the account row (the time its chat quota is used up to), so a new
-- line reads no other account's lines; the per-account chat index is no longer read.
ALTER TABLE accounts ADD COLUMN chat_busy_until_us BIGINT NOT NULL DEFAULT 0;
DROP INDEX IF EXISTS chat_account;
