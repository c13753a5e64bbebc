#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz preset for a bounded time, all at once: each starts
# from its corpus in the tree (tests/fuzz/corpus/NAME, never changed here), writes what it finds
# to a scratch folder that is removed afterwards, and a crash keeps its input under
# build/fuzz/findings/ and fails the run. Usage: scripts/fuzz.sh [SECONDS per target, default 60]
# (after `cmake --preset fuzz && cmake --build --preset fuzz`).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
findings="$build/findings"
declare -A targets=(
  [server]="$build/tests/fuzz/server_fuzz"
  [scene_file]="$build/tests/engine/scenefile/fuzz_scene_file"
  [rich_text]="$build/tests/engine/ui/fuzz_rich_text"
)
scratch="$(mktemp -d "${TMPDIR:-/tmp}/saltline-fuzz-run.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"
pids=()
names=()
for name in "${!targets[@]}"; do
  binary="${targets[$name]}"
  if [ ! -x "$binary" ]; then
    echo "fuzz: $binary is missing; build it with: cmake --preset fuzz && cmake --build --preset fuzz" >&2
    exit 1
  fi
  mkdir -p "$scratch/$name"
  "$binary" "$scratch/$name" "tests/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$findings/$name-" -print_final_stats=1 \
    >"$scratch/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$name.log" | grep -o '[0-9]*$' || true)"
    echo "fuzz: $name ran ${seconds}s, ${runs:-?} inputs, no fault"
  else
    failed=1
    echo "fuzz: $name FOUND A FAULT; the input is under $findings/, the log follows" >&2
    tail -n 60 "$scratch/$name.log" >&2
  fi
done
exit "$failed"
