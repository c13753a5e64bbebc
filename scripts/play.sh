#!/usr/bin/env bash
# Sets up a fresh machine, builds the game (the program and its generated pictures and sounds,
# not the tests and benchmarks) and starts it on its embedded server.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target saltline generated_assets
exec build/default/src/app/game/saltline "$@"
