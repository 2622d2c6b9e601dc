#!/usr/bin/env bash
# Pictures the README's gallery: the main screens at three shapes (a phone, a tablet, a landscape window),
# taken by the game's own tour and shrunk by tritile-thumbs into docs/gallery/.
#
#   scripts/gallery.sh [BUILD_DIR]   # BUILD_DIR defaults to build (a Release build, made when missing)
#
# The tour plays from a fresh save on a fixed day and seed, so the pictures change only when the game does.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRITILE_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j4 --target tritile tritile-thumbs >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=docs/gallery
mkdir -p "$out"
rm -f "$out"/*.png

# shape name, size, width of its thumbnails
for shape in "phone 1080x1920 360" "tablet 1536x2048 360" "landscape 1920x1080 480"; do
    read -r name size width <<<"$shape"
    "$build/src/app/tritile" --headless --size "$size" --seed 7 --today 2026-12-24 --data-dir "$work/$name" \
        --tour "$work/$name/tour" >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; exit 1; }
    for screen in menu levels calendar game setting-menu result-win; do
        "$build/src/tools/thumbs/tritile-thumbs" "$width" "$out/$name-$screen.png" "$work/$name/tour/$screen.png"
    done
done
du -ch "$out"/*.png | tail -1
