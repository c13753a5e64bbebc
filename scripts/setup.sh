#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the benchmarks and the game need, and the
# browser tests' npm packages (tests/browser, from its package-lock.json).
# Idempotent: prints nothing and installs nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake g++ pkg-config ninja-build git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libepoxy-dev libglm-dev libfontconfig-dev fonts-noto-cjk fonts-dejavu-core fonts-dosis
  fonts-nanum-extra fonts-motoya-l-maruberi fonts-smiley-sans
  libegl-mesa0 libgl1-mesa-dri
  libcurl4-openssl-dev libssl-dev
  libsqlite3-dev sqlite3 libpq-dev postgresql libutf8proc-dev
  libboost-dev libboost-system-dev
  nlohmann-json3-dev libcli11-dev
  libcairo2-dev libpango1.0-dev fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  clang libclang-rt-14-dev clang-format
  wrk nginx-light haproxy time python3
  emscripten dpkg-dev vorbis-tools brotli chromium nodejs
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Debian's nodejs comes without npm; a nodejs that bundles it needs no package.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser tests' packages, exactly as locked; again only when the lock changed.
browser="$(dirname "$0")/../tests/browser"
if [ ! -f "$browser/node_modules/.package-lock.json" ] ||
   [ "$browser/package-lock.json" -nt "$browser/node_modules/.package-lock.json" ]; then
  echo "setup: installing the browser tests' npm packages"
  (cd "$browser" && npm ci --no-audit --no-fund --silent)
fi
