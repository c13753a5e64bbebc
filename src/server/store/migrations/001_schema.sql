-- The game server's schema. Portable SQL: runs unchanged on SQLite and PostgreSQL.
-- Counts of owned gear and the best size per species are comma lists, as the replies carry them.

CREATE TABLE IF NOT EXISTS counters (
  name TEXT PRIMARY KEY,
  value BIGINT NOT NULL
);
INSERT INTO counters (name, value) VALUES ('account', 0) ON CONFLICT (name) DO NOTHING;
INSERT INTO counters (name, value) VALUES ('chat', 0) ON CONFLICT (name) DO NOTHING;
INSERT INTO counters (name, value) VALUES ('notice', 0) ON CONFLICT (name) DO NOTHING;

CREATE TABLE IF NOT EXISTS accounts (
  id BIGINT PRIMARY KEY,
  login_hash TEXT NOT NULL UNIQUE,
  token_hash TEXT NOT NULL,
  nickname TEXT NOT NULL,
  country TEXT NOT NULL,
  lang BIGINT NOT NULL,
  coins BIGINT NOT NULL,
  sushi BIGINT NOT NULL,
  vp BIGINT NOT NULL,
  nets BIGINT NOT NULL,
  rods TEXT NOT NULL,
  floats TEXT NOT NULL,
  weights TEXT NOT NULL,
  hooks TEXT NOT NULL,
  rod_levels TEXT NOT NULL,
  best_sizes TEXT NOT NULL,
  rod_index BIGINT NOT NULL,
  waterlevel BIGINT NOT NULL,
  float_index BIGINT NOT NULL,
  weight_index BIGINT NOT NULL,
  hook_index BIGINT NOT NULL,
  fb_check TEXT NOT NULL,
  tw_check TEXT NOT NULL,
  gp_check TEXT NOT NULL,
  beginner_check TEXT NOT NULL,
  ledger_seq BIGINT NOT NULL,
  mail_seq BIGINT NOT NULL,
  trip_seq BIGINT NOT NULL,
  trip_map BIGINT NOT NULL,
  trip_comp TEXT NOT NULL,
  trip_baits_used BIGINT NOT NULL,
  trip_notices BIGINT NOT NULL,
  trip_started_ms BIGINT NOT NULL,
  catch_fish BIGINT NOT NULL,
  catch_size BIGINT NOT NULL,
  catch_max_points BIGINT NOT NULL,
  catch_ms BIGINT NOT NULL,
  catch_open BIGINT NOT NULL,
  claim_points BIGINT NOT NULL,
  claim_map BIGINT NOT NULL,
  claim_ms BIGINT NOT NULL,
  claim_open BIGINT NOT NULL,
  restrict_map BIGINT NOT NULL,
  restrict_until_ms BIGINT NOT NULL,
  assist_no BIGINT NOT NULL,
  assist_started_ms BIGINT NOT NULL,
  perk1_until_ms BIGINT NOT NULL,
  perk2_until_ms BIGINT NOT NULL,
  word_until_ms BIGINT NOT NULL,
  vip_word TEXT NOT NULL,
  vip_color TEXT NOT NULL,
  announcer_until_ms BIGINT NOT NULL,
  announcer BIGINT NOT NULL,
  created_ms BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS accounts_nickname ON accounts (nickname);

-- Every change of coins, sushi and VP, with the balance after it.
CREATE TABLE IF NOT EXISTS ledger (
  account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
  seq BIGINT NOT NULL,
  currency TEXT NOT NULL,
  delta BIGINT NOT NULL,
  balance BIGINT NOT NULL,
  reason TEXT NOT NULL,
  at_ms BIGINT NOT NULL,
  PRIMARY KEY (account_id, seq)
);

-- Catches and claims the rules refused, kept for review.
CREATE TABLE IF NOT EXISTS refused_catches (
  account_id BIGINT NOT NULL,
  at_ms BIGINT NOT NULL,
  command TEXT NOT NULL,
  reason TEXT NOT NULL,
  detail TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS refused_catches_account ON refused_catches (account_id);

CREATE TABLE IF NOT EXISTS mails (
  account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
  seq BIGINT NOT NULL,
  send_user TEXT NOT NULL,
  send_date TEXT NOT NULL,
  type BIGINT NOT NULL,
  map_no BIGINT NOT NULL,
  rank_text TEXT NOT NULL,
  coin TEXT NOT NULL,
  is_read BIGINT NOT NULL,
  PRIMARY KEY (account_id, seq)
);

-- Entries of the scheduled competitions; comp_key names one competition of one ground.
CREATE TABLE IF NOT EXISTS comp_entries (
  comp_key TEXT NOT NULL,
  account_id BIGINT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
  map_no BIGINT NOT NULL,
  end_ms BIGINT NOT NULL,
  score BIGINT NOT NULL,
  fees BIGINT NOT NULL,
  entered_ms BIGINT NOT NULL,
  PRIMARY KEY (comp_key, account_id)
);
CREATE INDEX IF NOT EXISTS comp_entries_end ON comp_entries (end_ms);

CREATE TABLE IF NOT EXISTS comp_settled (
  comp_key TEXT PRIMARY KEY,
  settled_ms BIGINT NOT NULL
);

-- Catches of each competition fish per competition (or per hour on a ground without one).
CREATE TABLE IF NOT EXISTS fish_stock (
  stock_key TEXT NOT NULL,
  fish_no BIGINT NOT NULL,
  caught BIGINT NOT NULL,
  PRIMARY KEY (stock_key, fish_no)
);

-- Prize coins won per season (calendar month, UTC), for the ranking and the hall of fame.
CREATE TABLE IF NOT EXISTS season_rewards (
  season TEXT NOT NULL,
  account_id BIGINT NOT NULL,
  nickname TEXT NOT NULL,
  country TEXT NOT NULL,
  reward BIGINT NOT NULL,
  updated_ms BIGINT NOT NULL,
  PRIMARY KEY (season, account_id)
);

CREATE TABLE IF NOT EXISTS notices (
  id BIGINT PRIMARY KEY,
  map_no BIGINT NOT NULL,
  nickname TEXT NOT NULL,
  fish_row BIGINT NOT NULL,
  size BIGINT NOT NULL,
  points BIGINT NOT NULL,
  announcer BIGINT NOT NULL,
  at_ms BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS notices_map ON notices (map_no, id);

CREATE TABLE IF NOT EXISTS chat (
  id BIGINT PRIMARY KEY,
  nickname TEXT NOT NULL,
  content TEXT NOT NULL,
  at_ms BIGINT NOT NULL
);

CREATE TABLE IF NOT EXISTS records (
  account_id BIGINT NOT NULL,
  at_ms BIGINT NOT NULL,
  line TEXT NOT NULL,
  PRIMARY KEY (account_id, at_ms)
);
CREATE INDEX IF NOT EXISTS records_time ON records (at_ms);
