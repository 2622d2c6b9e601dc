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
for picture in menu game result-win result-win-gift result-loss advert-interstitial advert-rewarded; do
    [ -s "$work/tour/$picture.png" ] || { echo "FAIL: the tour made no $picture.png"; failures=$((failures + 1)); }
done

# A save that is not a database is kept aside and the game starts afresh.
echo "not a database" > "$work/data/save.db"
expect 0 "unreadable" -- --headless --frames 2 --data-dir "$work/data"
ls "$work/data" | grep -q "save.db.unreadable-" || { echo "FAIL: the unreadable save was not kept"; failures=$((failures + 1)); }

# SIGTERM ends a run the way closing the window does.
"$bin" --headless --frames 100000000 --data-dir "$work/data" >/dev/null 2>&1 &
pid=$!
sleep 1
kill -TERM "$pid"
wait "$pid"
status=$?
[ "$status" = 0 ] || { echo "FAIL: SIGTERM gave status $status"; failures=$((failures + 1)); }

exit $failures
