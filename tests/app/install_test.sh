#!/usr/bin/env bash
# The game as `cmake --install` lays it out runs from that folder alone, wherever the folder is moved: its
# levels, sounds, fonts and face atlas come from inside it, with the desktop entry and the icon beside.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
root=$work/moved
data=$root/share/tritile/assets
for file in bin/tritile share/applications/tritile.desktop share/icons/hicolor/256x256/apps/tritile.png; do
    [ -s "$root/$file" ] || fail "no $file installed"
done
for file in Config/Store.json DataFile/Normal/1.txt DataFile/Daily/1.txt Language/Language.json Sounds/music.ogg \
    Sounds/tile_touch.wav Fonts/NotoSans-Regular.ttf Fonts/NotoSans-Bold.ttf Fonts/NotoSans-LICENSE Faces/faces.png \
    Faces/faces.txt Faces/NotoColorEmoji-LICENSE; do
    [ -s "$data/$file" ] || fail "no $file in the installed assets"
done
[ ! -e "$data/Sounds/music.wav" ] || fail "the music's WAV is installed beside its Ogg"
[ -z "$(find "$root" -name 'NotoColorEmoji*.ttf')" ] || fail "the emoji font is installed"
grep -q '^Exec=tritile$' "$root/share/applications/tritile.desktop" || fail "the desktop entry does not start tritile"

"$root/bin/tritile" --headless --autoplay 1 --seed 1 --size 540x960 --data-dir "$work/data" \
    --screenshots "$work/shots" >"$work/out" 2>&1 || fail "the installed game did not play a level: $(cat "$work/out")"
grep -q "^level 1: won" "$work/out" || fail "no level won: $(cat "$work/out")"
[ -s "$work/shots/level-1-end.png" ] || fail "no picture of the level"

# It reads the installed folder, not the build's: without the installed atlas it refuses to start, naming it.
rm "$data/Faces/faces.png"
if "$root/bin/tritile" --headless --frames 1 --data-dir "$work/data" >"$work/out" 2>&1; then
    fail "started without its face atlas"
fi
grep -q "$data/Faces/faces.png" "$work/out" || fail "the missing atlas is not named: $(cat "$work/out")"
echo "install: ok"
