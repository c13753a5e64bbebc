-- Each trip's seed, drawn by the server when the trip opens: the game's and the replay's
-- random source for the trip (0 before the account's first trip).
ALTER TABLE accounts ADD COLUMN trip_seed BIGINT NOT NULL DEFAULT 0;
