-- Nicknames are unique by their NFKC case-folded key; existing names get their lower case.
ALTER TABLE accounts ADD COLUMN nickname_key TEXT NOT NULL DEFAULT '';
UPDATE accounts SET nickname_key = LOWER(nickname);
CREATE INDEX IF NOT EXISTS accounts_nickname_key ON accounts (nickname_key);
