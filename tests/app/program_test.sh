#!/usr/bin/env bash
# The program as a player starts it: exit statuses, messages and the headless screenshot.
set -u
bin="$1"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failures=0
expect() {  # expect STATUS PATTERN -- ARGS...
    local want="$1" pattern="$2"
    shift 3
    out=$("$bin" "$@" 2>&1)
    got=$?
    if [ "$got" != "$want" ] || ! grep -q -- "$pattern" <<<"$out"; then
        echo "FAIL: tritile $* gave $got (want $want), output: $out"
        failures=$((failures + 1))
    fi
}

expect 0 "Usage: tritile" -- --help
expect 0 "tritile [0-9]" -- --version
expect 2 "unknown option" -- --frobnicate
expect 2 "'2023-02-29'" -- --today 2023-02-29 --headless --frames 1
for bad in big 0x1920 -1080x1920 1080x16385; do expect 2 "tritile: --size.*'$bad'" -- --size "$bad" --headless --frames 1; done
for bad in 1,2,3 a,b,c,d 1,2,3,-4 0,0,0,16385; do
    expect 2 "tritile: --safe-area.*'$bad'" -- --safe-area "$bad" --headless --frames 1
done
# Insets larger than the screen are clamped, and the run goes on.
expect 0 "clamped" -- --safe-area 2000,0,2000,0 --size 540x960 --headless --frames 5 --data-dir "$work/clamp"
expect 2 "$work/none" -- --assets "$work/none" --data-dir "$work/data" --headless --frames 1
mkdir -p "$work/locked" && chmod a-w "$work/locked"
if [ "$(id -u)" -ne 0 ]; then  # root writes anywhere
    expect 2 "$work/locked" -- --data-dir "$work/locked/sub" --headless --frames 1
fi

expect 0 "" -- --headless --frames 5 --size 1080x1920 --data-dir "$work/data" --screenshot "$work/shot.png" --seed 3
[ -s "$work/shot.png" ] || { echo "FAIL: no screenshot written"; failures=$((failures + 1)); }
[ -f "$work/data/save.db" ] || { echo "FAIL: no save file in the data directory"; failures=$((failures + 1)); }

# The tour ends by itself, with a picture of every screen and popup it reached.
expect 0 "" -- --headless --tour "$work/tour" --size 540x960 --data-dir "$work/tour-data" --seed 3
for picture in daily-bonus menu tutorial game setting-game result-win result-win-gift result-loss advert-interstitial advert-rewarded gift-granted secondchance free-gold setting-menu language rate statistics save-export save-import levels levels-middle themes calendar; do
    [ -s "$work/tour/$picture.png" ] || { echo "FAIL: the tour made no $picture.png"; failures=$((failures + 1)); }
done

# The bot's pictures: its levels and results, the gift its watched video opened and the free-gold offer it
# looked at.
expect 0 "level 2: won" -- --headless --autoplay 2 --size 540x960 --data-dir "$work/shots-data" --screenshots "$work/shots" --seed 3
for picture in menu tutorial level-1-mid level-1-end result-level-1 gift-granted free-gold level-2-end; do
    [ -s "$work/shots/$picture.png" ] || { echo "FAIL: --screenshots made no $picture.png"; failures=$((failures + 1)); }
done

# The daily bot opens the challenge by playing the campaign, then plays two days from the calendar: today,
# then the day before it.
out=$(timeout 600 "$bin" --headless --autoplay-daily 2 --today 2024-03-20 --seed 5 --size 540x960 \
    --data-dir "$work/daily-bot" --screenshots "$work/daily-shots" 2>&1)
got=$?
if [ "$got" != 0 ] || [ "$(grep -c '^daily [0-9]*: won' <<<"$out")" != 2 ] || ! grep -q "^level 6: won" <<<"$out"; then
    echo "FAIL: --autoplay-daily 2 gave $got, output: $(grep -E '^(level|daily|bot)' <<<"$out")"
    failures=$((failures + 1))
fi
[ -s "$work/daily-shots/calendar.png" ] || { echo "FAIL: --autoplay-daily made no calendar.png"; failures=$((failures + 1)); }

# A save that is not a database is kept aside and the game starts afresh.
echo "not a database" > "$work/data/save.db"
expect 0 "unreadable" -- --headless --frames 2 --data-dir "$work/data"
ls "$work/data" | grep -q "save.db.unreadable-" || { echo "FAIL: the unreadable save was not kept"; failures=$((failures + 1)); }

# A font that is not there is named at start, before any frame is drawn.
mkdir -p "$work/nofonts"
expect 2 "$work/nofonts/NotoSans-Regular.ttf" -- --fonts "$work/nofonts" --data-dir "$work/data" --headless --frames 1

# A language the game does not offer is named, with the ones it does.
expect 2 "no language 'xx' (there are en, de, fr, es, ru, pt-BR, it, tr)" -- --language xx --data-dir "$work/data" --headless --frames 1
expect 0 "" -- --language ru --data-dir "$work/lang-data" --headless --frames 2

# Levels beyond the catalogue, and a bot with no campaign levels, are refused at once.
expect 2 "no campaign level 999" -- --level 999 --data-dir "$work/data" --headless --frames 1
expect 2 "no daily level 999" -- --daily 999 --data-dir "$work/data" --headless --autoplay 1
mkdir -p "$work/bare/DataFile/Normal" "$work/bare/DataFile/Daily"
expect 2 "no campaign levels" -- --assets "$work/bare" --data-dir "$work/data" --headless --autoplay 1

# After a daily result the bot finds its way back to the menu and plays on.
out=$(timeout 300 "$bin" --headless --daily 1 --autoplay 2 --seed 4 --data-dir "$work/daily" 2>&1)
got=$?
if [ "$got" != 0 ] || ! grep -q "^daily 1: won" <<<"$out" || ! grep -q "^level 1: won" <<<"$out"; then
    echo "FAIL: --daily 1 --autoplay 2 gave $got, output: $out"
    failures=$((failures + 1))
fi

# A session recorded over an existing save replays to the same events, and leaves that save alone.
"$bin" --headless --autoplay 1 --seed 9 --data-dir "$work/daily" --record "$work/s.rec" --trace "$work/s.trace" \
    >/dev/null 2>&1
before=$(sqlite3 "$work/daily/save.db" "select value from kv where key='DataInGame'" 2>/dev/null || true)
"$bin" --headless --replay "$work/s.rec" --trace "$work/r.trace" >/dev/null 2>&1
after=$(sqlite3 "$work/daily/save.db" "select value from kv where key='DataInGame'" 2>/dev/null || true)
grep -q '^store \["DataInGame"' "$work/s.rec" || { echo "FAIL: the recording keeps no save"; failures=$((failures + 1)); }
grep -q '"event":"result"' "$work/s.trace" || { echo "FAIL: the recorded session has no result"; failures=$((failures + 1)); }
cmp -s "$work/s.trace" "$work/r.trace" || {
    echo "FAIL: the replay differs from the recorded session:"
    diff "$work/s.trace" "$work/r.trace" | head -20
    failures=$((failures + 1))
}
[ "$before" = "$after" ] || { echo "FAIL: the replay wrote to the player's save"; failures=$((failures + 1)); }
# A session in a window (SDL's offscreen driver) records each frame's step and pause; its replay, headless,
# takes the same steps.
out=$(SDL_VIDEODRIVER=offscreen timeout 120 "$bin" --autoplay 1 --level 1 --seed 2 --data-dir "$work/window" \
    --record "$work/w.rec" --trace "$work/w.trace" 2>&1)
if ! grep -q "running headless" <<<"$out"; then
    grep -q "^f 2 step" "$work/w.rec" || { echo "FAIL: a window's recording has no steps"; failures=$((failures + 1)); }
fi
"$bin" --headless --replay "$work/w.rec" --trace "$work/wr.trace" >/dev/null 2>&1
cmp -s "$work/w.trace" "$work/wr.trace" || {
    echo "FAIL: the replay differs from the session recorded in a window:"
    diff "$work/w.trace" "$work/wr.trace" | head -20
    failures=$((failures + 1))
}
expect 2 "takes the level" -- --replay "$work/s.rec" --level 2
expect 2 "not a tritile recording" -- --replay "$work/s.trace" --headless

# The save as a file from the command line: a round trip gives back the very store; a bad file is refused
# with one line and exit status 2, and changes nothing.
"$bin" --headless --autoplay 1 --seed 3 --data-dir "$work/export" >/dev/null 2>&1
expect 0 "exported to $work/saved.json" -- --export-save "$work/saved.json" --data-dir "$work/export"
expect 0 "imported from $work/saved.json" -- --import-save "$work/saved.json" --data-dir "$work/import"
dump() { sqlite3 "$1/save.db" "select key, value from kv order by key" 2>/dev/null; }
if command -v sqlite3 >/dev/null; then
    [ -n "$(dump "$work/export")" ] && [ "$(dump "$work/export")" = "$(dump "$work/import")" ] ||
        { echo "FAIL: the imported save differs from the exported one"; failures=$((failures + 1)); }
fi
sed 's/"version": 1/"version": 2/' "$work/saved.json" > "$work/newer.json"
before=$(dump "$work/import")
expect 2 "not imported: the file comes from a newer Tritile" -- --import-save "$work/newer.json" --data-dir "$work/import"
echo '{"game": "Tritile", "version": 1,' > "$work/cut.json"
expect 2 "not imported: the file is not JSON" -- --import-save "$work/cut.json" --data-dir "$work/import"
expect 2 "not imported: there is no file" -- --import-save "$work/missing.json" --data-dir "$work/import"
[ "$before" = "$(dump "$work/import")" ] || { echo "FAIL: a refused import changed the save"; failures=$((failures + 1)); }
expect 2 "not exported: the save holds no player record" -- --export-save "$work/empty.json" --data-dir "$work/fresh"
expect 2 "cannot be used together" -- --export-save a --import-save b

# SIGTERM ends a run the way closing the window does.
"$bin" --headless --frames 100000000 --data-dir "$work/data" >/dev/null 2>&1 &
pid=$!
sleep 1
kill -TERM "$pid"
wait "$pid"
status=$?
[ "$status" = 0 ] || { echo "FAIL: SIGTERM gave status $status"; failures=$((failures + 1)); }

exit $failures
