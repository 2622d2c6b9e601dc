#!/usr/bin/env bash
# What a player downloads, part by part, in MB (10^6 bytes):
#   scripts/size.sh [INSTALL_DIR]   a folder made by `cmake --install BUILD --prefix INSTALL_DIR`; without one,
#                                   the Release game is built in build/ and installed into a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-}
if [ -z "$dir" ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTRITILE_TESTS=OFF >/dev/null
    cmake --build build -j"${JOBS:-4}" --target tritile >/dev/null
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    cmake --install build --prefix "$dir" >/dev/null
fi
data=$dir/share/tritile/assets
[ -d "$data" ] || { echo "size: $dir is not an install folder (no share/tritile/assets)" >&2; exit 2; }

bytes() { find "$@" -type f -printf '%s\n' 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
binary=$(bytes "$dir/bin")
sounds=$(bytes "$data/Sounds")
fonts=$(bytes "$data/Fonts")
atlas=$(bytes "$data/Faces")
assets=$(($(bytes "$data") - sounds - fonts - atlas))
total=$(bytes "$dir")
desktop=$((total - binary - $(bytes "$data")))

row() { awk -v name="$1" -v b="$2" 'BEGIN { printf "%-22s %7.2f MB\n", name, b / 1e6 }'; }
row "binary" "$binary"
row "assets (levels, texts)" "$assets"
row "sounds" "$sounds"
row "fonts" "$fonts"
row "face atlas" "$atlas"
row "desktop entry, icon" "$desktop"
row "total" "$total"
