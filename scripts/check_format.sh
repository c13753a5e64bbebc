#!/usr/bin/env bash
# Checks that every C++ source file of the project follows .clang-format (the README's test
# command runs it). Fix a failure with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench -name '*.cpp' -o -name '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/saltline-format.$$; then
  grep -o '^[^:]*:[0-9]*' /tmp/saltline-format.$$ | sort -u | head -20 >&2
  rm -f /tmp/saltline-format.$$
  echo "check_format: the files above do not follow .clang-format; run clang-format -i on them" >&2
  exit 1
fi
rm -f /tmp/saltline-format.$$
