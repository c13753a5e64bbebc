-- A catch notice belongs to one credited competition catch: the time it was credited while no
-- notice had asked for it yet (owed), or the time and fish of a notice that came first.
ALTER TABLE accounts ADD COLUMN notice_owed_ms BIGINT NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN notice_asked_ms BIGINT NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN notice_asked_fish BIGINT NOT NULL DEFAULT 0;
