#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the benchmarks and the game need.
# Idempotent: prints nothing and installs nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake g++ pkg-config ninja-build git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libepoxy-dev libglm-dev libfontconfig-dev fonts-noto-cjk fonts-dejavu-core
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
  emscripten dpkg-dev vorbis-tools brotli chromium
)

# The browser tests' npm packages (puppeteer-core drives Debian's chromium), as locked.
install_browser_test_packages() {
  [ -d tests/browser/node_modules/puppeteer-core ] && return 0
  echo "setup: installing the browser tests' npm packages"
  (cd tests/browser && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}
cd "$(dirname "$0")/.."

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  install_browser_test_packages
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
install_browser_test_packages
