-- Flood limits: chat lines carry their sender for the per-account rate; refusals beyond the
-- logged few are only counted per account and hour.
ALTER TABLE chat ADD COLUMN account_id BIGINT NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS chat_account ON chat (account_id, at_ms);
CREATE INDEX IF NOT EXISTS refused_catches_account_time ON refused_catches (account_id, at_ms);
CREATE INDEX IF NOT EXISTS refused_catches_time ON refused_catches (at_ms);
CREATE INDEX IF NOT EXISTS notices_time ON notices (at_ms);
CREATE TABLE IF NOT EXISTS refusal_counts (
  account_id BIGINT NOT NULL,
  hour_ms BIGINT NOT NULL,
  refused BIGINT NOT NULL,
  PRIMARY KEY (account_id, hour_ms)
);
