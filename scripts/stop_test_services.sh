#!/usr/bin/env bash
# Stops what scripts/test.sh leaves running: the tests' PostgreSQL on 127.0.0.1
# (SALTLINE_TEST_PG_PORT, 55432 unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/services.sh
stop_test_services
echo "The tests' PostgreSQL on 127.0.0.1:${SALTLINE_TEST_PG_PORT:-55432} is stopped."
