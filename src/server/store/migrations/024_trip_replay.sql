-- A seed is drawn for each visit to the fishing scene: when it was drawn (a record's simulated
-- time runs from then), how many of its landings have been credited (a record sent again lands
-- nothing new), and the baits used and the rig equipped then (what the visit started with:
-- "DEPTH.ROD.FLOAT.SINKER.HOOK").
ALTER TABLE accounts ADD COLUMN trip_seed_ms BIGINT NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN trip_landings BIGINT NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN trip_seed_baits BIGINT NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN trip_seed_rig TEXT NOT NULL DEFAULT '';
