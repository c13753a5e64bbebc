#!/usr/bin/env bash
# Sets up a fresh machine, checks the source layout (.clang-format), builds everything once under
# AddressSanitizer and UndefinedBehaviorSanitizer, once optimised (the build the play command
# uses, so it cannot rot unseen) and once for browsers (scripts/web.sh), starts what the tests
# need, runs every test of the sanitized build in parallel, and then fuzzes each libFuzzer target
# for a minute (SALTLINE_FUZZ_SECONDS), all at once, from its corpus in the tree. It leaves the tests' PostgreSQL running for the next
# run and says so at the end; scripts/stop_test_services.sh stops it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check_format.sh
source scripts/lib/services.sh
start_test_services
trap describe_test_services EXIT

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
# The browser build (build/web), so that it cannot rot either; the browser test serves it.
SALTLINE_WEB_JOBS="$(nproc)" bash scripts/web.sh
# The asan test preset adds intercept_tls_get_addr=0: LeakSanitizer's tracking of dynamic TLS
# misreads the blocks of the GL driver (Mesa) and crashes at exit now and then; the leak check
# still reaches those blocks through the thread's DTV, which it scans as heap.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_AUDIODRIVER=dummy
ctest --preset asan -j "$(nproc)" "$@"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target server_fuzz fuzz_scene_file fuzz_rich_text
bash scripts/fuzz.sh "${SALTLINE_FUZZ_SECONDS:-60}"
