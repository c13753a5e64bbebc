-- An assist's reward is drawn from a secure random source when it starts and kept here,
-- hidden, until it is collected (kind -1: none drawn yet).
ALTER TABLE accounts ADD COLUMN assist_reward_kind BIGINT NOT NULL DEFAULT -1;
ALTER TABLE accounts ADD COLUMN assist_reward_row BIGINT NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN assist_reward_amount BIGINT NOT NULL DEFAULT 0;
