#!/usr/bin/env bash
# scripts/web.sh [OUTDIR]: the game for the browser, from Debian's packages alone. Emscripten comes from the
# archive; its SDL2 ports would be fetched from the internet, so SDL2, its companions and the libraries under
# them are built here from Debian's source packages (apt-get source, into build-web/cache, kept between runs).
# The pictures, sounds and fonts come from a native build's install, which makes them; the browser build only
# compiles the game. Writes OUTDIR (default build-web/site): tritile.html, .js, .wasm and .data.
# JOBS=N sets the parallel jobs (default: the number of cores, at most 4); NATIVE=DIR takes the data from that
# native build (configured already, as CI's build is) instead of making one in build-web/native.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
web=$root/build-web
out=$(realpath -m "${1:-$web/site}")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 4 ] && jobs=4

# Emscripten and the host tools: make for the libraries, dpkg-dev to unpack the sources, tcl for SQLite's
# single-file source, python3 for Emscripten itself; the native build's own packages besides.
bash scripts/setup.sh emscripten cmake make pkg-config dpkg-dev tcl python3
bash scripts/setup.sh

# The sources: Debian's, with an apt of its own under build-web so the system's apt setup is left as it is.
# The release and its point updates only: the security archive is not reachable from every build machine,
# and the point releases carry its fixes.
cache=$web/cache
apt_dir=$cache/apt
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$cache/sources"
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename-updates main
EOF
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Dir::Cache::archives=$apt_dir/archives"
  -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3 nlohmann-json3)
need_fetch=0
for p in "${packages[@]}"; do ls "$cache/sources/${p}"_*.dsc >/dev/null 2>&1 || need_fetch=1; done
if [ "$need_fetch" = 1 ]; then
  echo "web: fetching Debian's sources of ${packages[*]}"
  apt-get -q "${apt_opts[@]}" update >"$cache/update.log"
  for p in "${packages[@]}"; do
    ls "$cache/sources/${p}"_*.dsc >/dev/null 2>&1 && continue
    (cd "$cache/sources" && apt-get -q "${apt_opts[@]}" source --download-only "$p") >"$cache/fetch-$p.log" 2>&1 ||
      { echo "web: could not fetch the source of $p (see $cache/fetch-$p.log)" >&2; exit 1; }
  done
fi

# Each source unpacked with Debian's patches, once; src/<package> holds the tree.
src=$web/src
mkdir -p "$src"
for p in "${packages[@]}"; do
  [ -d "$src/$p" ] && continue
  dsc=$(ls "$cache/sources/${p}"_*.dsc | sort -V | tail -1)
  dpkg-source --no-check -x "$dsc" "$src/$p.tmp" >/dev/null
  mv "$src/$p.tmp" "$src/$p"
done

# The libraries, static, into one prefix. A library is rebuilt only when its stamp is missing.
prefix=$web/prefix
logs=$web/logs
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$logs"
export EM_CACHE=/usr/share/emscripten/cache  # Debian's prebuilt system libraries, used as they are
# Emscripten's JavaScript tools need Debian's node modules (node-acorn), which a node from elsewhere does not
# look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")
library() {  # library NAME SOURCE-DIR CMAKE-ARGS...
  local name=$1 dir=$2
  shift 2
  [ -f "$web/lib-$name/.done" ] && return 0
  echo "web: building $name"
  rm -rf "$web/lib-$name"
  mkdir -p "$web/lib-$name"
  (emcmake cmake -S "$dir" -B "$web/lib-$name" "${common[@]}" "$@" &&
    emmake make -C "$web/lib-$name" -j"$jobs" install) >"$logs/$name.log" 2>&1 ||
    { echo "web: $name failed (see $logs/$name.log)" >&2; exit 1; }
  touch "$web/lib-$name/.done"
}

# zlib's CMake file cannot generate for this platform; its own configure can.
if [ ! -f "$web/lib-zlib/.done" ]; then
  echo "web: building zlib"
  rm -rf "$web/lib-zlib"
  cp -r "$src/zlib" "$web/lib-zlib"
  (cd "$web/lib-zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" libz.a &&
    emmake make install) >"$logs/zlib.log" 2>&1 || { echo "web: zlib failed (see $logs/zlib.log)" >&2; exit 1; }
  touch "$web/lib-zlib/.done"
fi
library png "$src/libpng1.6" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
library freetype "$src/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON
library sdl2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
# The companions link their codecs in: a browser page cannot load a shared library by name.
library sdl2image "$src/libsdl2-image" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
library sdl2ttf "$src/libsdl2-ttf" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
# The effects are WAV, the music Ogg Vorbis: the decoder bundled with SDL2_mixer plays it.
library sdl2mixer "$src/libsdl2-mixer" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF
library json "$src/nlohmann-json3" -DJSON_BuildTests=OFF -DJSON_Install=ON

# SQLite's one-file source is made by its host tools (tcl), then compiled for the browser. One thread, no
# extensions to load: the page has neither.
if [ ! -f "$web/lib-sqlite/.done" ]; then
  echo "web: building sqlite"
  rm -rf "$web/lib-sqlite"
  mkdir -p "$web/lib-sqlite"
  (cd "$web/lib-sqlite" && "$src/sqlite3/configure" --disable-tcl >/dev/null && make sqlite3.c sqlite3.h &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/") >"$logs/sqlite.log" 2>&1 ||
    { echo "web: sqlite failed (see $logs/sqlite.log)" >&2; exit 1; }
  touch "$web/lib-sqlite/.done"
fi

# The companions' CMake builds write no pkg-config files; the game finds its libraries through them.
pcfile() {  # pcfile NAME LIBS
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: %s\nDescription: %s for the browser\nVersion: 2.6.0\nRequires: sdl2\nLibs: -L${libdir} %s\nCflags: -I${includedir}/SDL2\n' \
    "$prefix" "$1" "$1" "$2" >"$prefix/lib/pkgconfig/$1.pc"
}
pcfile SDL2_image "-lSDL2_image -lpng16 -lz"
pcfile SDL2_ttf "-lSDL2_ttf -lfreetype -lpng16 -lz"
pcfile SDL2_mixer "-lSDL2_mixer"

# The game's data, made by the native tools and laid out as a player's install has it.
echo "web: building the game's data natively"
native=$(realpath -m "${NATIVE:-$web/native}")
[ -n "${NATIVE:-}" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DTRITILE_TESTS=OFF >"$logs/native.log"
cmake --build "$native" -j"$jobs" --target tritile >>"$logs/native.log" 2>&1 ||
  { echo "web: the native build failed (see $logs/native.log)" >&2; exit 1; }
rm -rf "$web/install"
cmake --install "$native" --prefix "$web/install" >>"$logs/native.log"

echo "web: building the game for the browser"
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH="" \
  emcmake cmake -S . -B "$web/game" -DCMAKE_BUILD_TYPE=Release -DTRITILE_TESTS=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DSQLite3_INCLUDE_DIR="$prefix/include" \
  -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" -Dnlohmann_json_DIR="$prefix/share/cmake/nlohmann_json" \
  -DTRITILE_WEB_ASSETS="$web/install/share/tritile/assets" >"$logs/game.log" 2>&1 ||
  { echo "web: configuring the game failed (see $logs/game.log)" >&2; exit 1; }
rm -f "$web/game/src/app/tritile."*  # the page's data is packed at link time: always link again
emmake make -C "$web/game" -j"$jobs" tritile >>"$logs/game.log" 2>&1 ||
  { echo "web: building the game failed (see $logs/game.log)" >&2; exit 1; }

mkdir -p "$out"
for f in tritile.html tritile.js tritile.wasm tritile.data; do cp "$web/game/src/app/$f" "$out/"; done
echo "web: the site is in $out ($(du -sh "$out" | cut -f1))"
