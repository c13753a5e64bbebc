-- Competitions with entries that are not paid out yet, so the payout check reads only these
-- and costs the same at any length of history.
CREATE TABLE IF NOT EXISTS comp_pending (
  comp_key TEXT PRIMARY KEY,
  map_no BIGINT NOT NULL,
  end_ms BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS comp_pending_end ON comp_pending (end_ms);
INSERT INTO comp_pending (comp_key, map_no, end_ms)
  SELECT comp_key, MIN(map_no), MIN(end_ms) FROM comp_entries e
  WHERE NOT EXISTS (SELECT 1 FROM comp_settled s WHERE s.comp_key = e.comp_key)
  GROUP BY comp_key
  ON CONFLICT (comp_key) DO NOTHING;
