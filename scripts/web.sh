#!/usr/bin/env bash
# Builds the game for browsers into build/web/: SDL2, SDL2_ttf, SDL2_image, SDL2_mixer and
# FreeType from Debian's source packages compiled with Debian's Emscripten (no downloads of
# Emscripten's ports), the generated pictures, the sounds as Ogg Vorbis, then the game itself.
# The files get content-hashed names and gzip and brotli copies for saltline-server --web.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS="${SALTLINE_WEB_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}"

bash scripts/setup.sh

# Debian's Emscripten: its JavaScript optimiser finds acorn through NODE_PATH, and it runs on
# Debian's Python (another python3 earlier on PATH can break the optimised link).
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
DEPS=$ROOT/build/web-deps
PREFIX=$DEPS/prefix
OUT=$ROOT/build/web
mkdir -p "$DEPS/src" "$PREFIX"

# Source packages need a deb-src line for the mirror the machine already uses.
source_packages_known() { apt-get source --print-uris libsdl2 >/dev/null 2>&1; }
if ! source_packages_known; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "web: adding Debian's source packages to apt"
  $SUDO tee /etc/apt/sources.list.d/saltline-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
fi

# source_dir PACKAGE: the unpacked Debian source of PACKAGE (fetched once).
source_dir() {
  local pkg=$1 dir
  dir=$(find "$DEPS/src/$pkg" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -1)
  if [ -z "$dir" ]; then
    mkdir -p "$DEPS/src/$pkg"
    (cd "$DEPS/src/$pkg" && apt-get source -qq "$pkg" >/dev/null 2>&1) ||
      { echo "web: apt-get source $pkg failed" >&2; exit 1; }
    dir=$(find "$DEPS/src/$pkg" -mindepth 1 -maxdepth 1 -type d | head -1)
  fi
  echo "$dir"
}

# build_lib PACKAGE LIBRARY CMAKE-OPTIONS...: builds and installs one library into PREFIX.
build_lib() {
  local pkg=$1 lib=$2
  shift 2
  [ -f "$PREFIX/lib/$lib" ] && return 0
  local src
  src=$(source_dir "$pkg")
  echo "web: building $lib from Debian's $pkg"
  emcmake cmake -S "$src" -B "$DEPS/build/$pkg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$DEPS/$pkg.log" 2>&1 &&
    cmake --build "$DEPS/build/$pkg" -j "$JOBS" >>"$DEPS/$pkg.log" 2>&1 &&
    cmake --install "$DEPS/build/$pkg" >>"$DEPS/$pkg.log" 2>&1 ||
    { echo "web: building $pkg failed; see $DEPS/$pkg.log" >&2; tail -20 "$DEPS/$pkg.log" >&2; exit 1; }
}

# Only what the game uses: video, events, audio and timers of SDL2; TrueType without HarfBuzz;
# PNG through the stb loader; WAVE and Ogg Vorbis through the mixer's own decoders.
build_lib libsdl2 libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF -DSDL_HIDAPI=OFF -DSDL_FILE=ON -DSDL_LOCALE=ON
build_lib freetype libfreetype.a -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_lib libsdl2-ttf libSDL2_ttf.a -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
build_lib libsdl2-image libSDL2_image.a -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build_lib libsdl2-mixer libSDL2_mixer.a -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVE=ON

# The generated pictures and sounds, drawn by the host build; sounds packaged as Ogg Vorbis.
export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-}" CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-}"
cmake --preset default >/dev/null
cmake --build --preset default -j "$JOBS" --target generated_assets >/dev/null
GEN=$ROOT/build/default/assets
STAGE=$DEPS/generated
if [ ! -f "$STAGE/manifest.txt" ] || ! cmp -s "$GEN/manifest.txt" "$STAGE/manifest.txt"; then
  echo "web: packaging the generated assets (sounds as Ogg Vorbis)"
  rm -rf "$STAGE"
  mkdir -p "$STAGE"
  cp -a "$GEN"/. "$STAGE"/
  find "$STAGE" -name '*.wav' -delete
  find "$GEN" -name '*.wav' -print0 | xargs -0 -P "$JOBS" -I{} sh -c \
    'rel=${1#'"$GEN"'/}; mkdir -p "'"$STAGE"'/$(dirname "$rel")"; oggenc -Q -q 3 -o "'"$STAGE"'/${rel%.wav}.ogg" "$1"' _ {}
fi

# The game.
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSALTLINE_WEB_DEPS="$PREFIX" -DSALTLINE_WEB_GENERATED_ASSETS="$STAGE" >build/web-build.log 2>&1 ||
  { tail -30 build/web-build.log >&2; exit 1; }
cmake --build build/web-build -j "$JOBS" --target saltline_web

# build/web: content-hashed names, the page as index.html, compressed copies.
rm -rf "$OUT"
mkdir -p "$OUT"
declare -A hashed
for f in saltline.js saltline.wasm saltline.data; do
  h=$(sha256sum "build/web-build/src/app/web/$f" | cut -c1-16)
  name="${f%.*}.$h.${f##*.}"
  cp "build/web-build/src/app/web/$f" "$OUT/$name"
  hashed[$f]=$name
done
files=""
for f in saltline.wasm saltline.data; do files+="\"$f\": \"${hashed[$f]}\", "; done
sed -e "s|/\*SALTLINE_FILES\*/|${files%, }|" \
  -e "s|{{{ SCRIPT }}}|<script async src=\"${hashed[saltline.js]}\"></script>|" \
  src/platform/web/shell.html >"$OUT/index.html"
cp "$GEN/screens/backdrop.png" "$OUT/backdrop.png"
for f in "$OUT"/index.html "$OUT"/*.js "$OUT"/*.wasm "$OUT"/*.data; do
  gzip -9 -k -n "$f"
  brotli -q 9 -k "$f"
done
du -b "$OUT"/* | sort -k2 | sed "s|$OUT/||" | awk '{printf "web: %-40s %10d\n", $2, $1}'
echo "web: built $OUT (serve it with saltline-server --web $OUT)"
