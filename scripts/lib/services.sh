# Services the test suites need, started on 127.0.0.1 only. Sourced by scripts/test.sh.

# Starts every service the tests use; each starter is idempotent.
start_test_services() {
  :
}
