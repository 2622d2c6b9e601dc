#!/usr/bin/env bash
# Replays every recorded session in tests/app/replays and compares its trace with the expected one, line by
# line. A change of behaviour shows as a diff; when it is meant, scripts/record-replays.sh --traces writes the
# expected traces again.
set -u
bin="$1"
dir="$(dirname "$0")/replays"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failures=0
count=0
for rec in "$dir"/*.rec; do
    name=$(basename "${rec%.rec}")
    count=$((count + 1))
    if ! "$bin" --headless --replay "$rec" --trace "$work/$name.trace" >"$work/$name.out" 2>&1; then
        echo "FAIL: the replay of $name did not end well:"
        cat "$work/$name.out"
        failures=$((failures + 1))
        continue
    fi
    if ! diff -u "${rec%.rec}.trace" "$work/$name.trace" >"$work/$name.diff"; then
        echo "FAIL: $name plays differently (expected, then got):"
        cat "$work/$name.diff"
        failures=$((failures + 1))
    fi
done
[ "$count" -gt 0 ] || { echo "FAIL: no recordings in $dir"; failures=1; }
exit $failures
