#!/usr/bin/env bash
# Makes the golden sessions that tests/app/replay_test.sh plays back: each is a recording (.rec) of the bot
# playing from a fresh save, and the trace (.trace) its replay writes.
#
#   scripts/record-replays.sh [TRITILE]            # record the sessions again, then their traces
#   scripts/record-replays.sh --traces [TRITILE]   # keep the recordings, write their traces again
#
# After a change of behaviour on purpose: run it, read `git diff tests/app/replays`, commit. --traces keeps
# the taps as they were, so the diff shows what the same taps now do; a full run records what the bot now
# does. TRITILE defaults to build-test/src/app/tritile.
set -euo pipefail
cd "$(dirname "$0")/.."
traces_only=0
if [ "${1:-}" = "--traces" ]; then traces_only=1; shift; fi
bin="${1:-build-test/src/app/tritile}"
dir=tests/app/replays
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record() {  # record NAME ARGS...: the bot plays from a fresh save
    local name="$1"
    shift
    "$bin" --headless --size 540x960 --ads simulated --data-dir "$work/$name" --record "$dir/$name.rec" "$@" >/dev/null 2>"$work/log" || { cat "$work/log"; exit 1; }
}

if [ "$traces_only" = 0 ]; then
    record won-level --seed 11 --level 2 --autoplay 1
    record lost-level --seed 12 --level 3 --autoplay 1 --bot lose
    # The daily bonus claimed, the menu, Play, level 1 won, its gift watched for, Home, the menu again: the run ends on a frame count,
    # soon after Home.
    record menu-level-home --seed 13 --autoplay 2 --bot home --frames 1510
fi
for rec in "$dir"/*.rec; do
    "$bin" --headless --replay "$rec" --trace "${rec%.rec}.trace" >/dev/null 2>"$work/log" || { cat "$work/log"; exit 1; }
    echo "$(basename "${rec%.rec}"): $(wc -l <"${rec%.rec}.trace") events"
done
