-- Operators' actions: a ban on the account row (empty reason = not banned) and one audit row
-- per admin action (who, when, what, on which account, with the reason given).
ALTER TABLE accounts ADD COLUMN banned_reason TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS admin_audit (
  at_ms BIGINT NOT NULL,
  actor TEXT NOT NULL,
  action TEXT NOT NULL,
  account_id BIGINT NOT NULL,
  detail TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS admin_audit_at ON admin_audit (at_ms);
CREATE INDEX IF NOT EXISTS admin_audit_account ON admin_audit (account_id);
