-- Competition reads that do not grow with the entrants: each entry counts its credited catches,
-- the standings have an index, and one row per competition keeps its entrants, fees and
-- entrants with a credited catch (a score came from one).
ALTER TABLE comp_entries ADD COLUMN catches BIGINT NOT NULL DEFAULT 0;
UPDATE comp_entries SET catches = 1 WHERE score > 0;
CREATE INDEX IF NOT EXISTS comp_entries_standing ON comp_entries (comp_key, score DESC, entered_ms, account_id);
CREATE TABLE IF NOT EXISTS comp_totals (
  comp_key TEXT PRIMARY KEY,
  entrants BIGINT NOT NULL,
  fees BIGINT NOT NULL,
  catching BIGINT NOT NULL
);
INSERT INTO comp_totals (comp_key, entrants, fees, catching)
  SELECT comp_key, COUNT(*), SUM(fees), SUM(CASE WHEN catches > 0 THEN 1 ELSE 0 END) FROM comp_entries
  WHERE NOT EXISTS (SELECT 1 FROM comp_settled s WHERE s.comp_key = comp_entries.comp_key)
  GROUP BY comp_key
  ON CONFLICT (comp_key) DO NOTHING;
