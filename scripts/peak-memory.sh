#!/usr/bin/env bash
# The most memory a bot run holds (the peak resident set, in MB of 10^6 bytes), the median of RUNS runs:
#   scripts/peak-memory.sh [PROGRAM] [RUNS]   default: build/src/app/tritile (built as Release when missing), 5
# Each run plays 5 levels headless at 1080 x 1920 from a fresh save, taking its screenshots. Extra options
# for the game go in TRITILE_OPTIONS.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/app/tritile}
runs=${2:-5}
if [ ! -x "$program" ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTRITILE_TESTS=OFF >/dev/null
    cmake --build build -j"${JOBS:-4}" --target tritile >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in $(seq "$runs"); do
    rm -rf "$work/data" "$work/shots"
    mkdir -p "$work/data" "$work/shots"
    # shellcheck disable=SC2086
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -f '%M' -o "$work/rss" "$program" --headless \
        --autoplay 5 --screenshots "$work/shots" --size 1080x1920 --data-dir "$work/data" ${TRITILE_OPTIONS:-} \
        >/dev/null 2>&1
    cat "$work/rss" >>"$work/all"
done
sort -n "$work/all" | awk '{ v[NR] = $1 } END { m = v[int((NR + 1) / 2)]; printf "peak memory: %.1f MB (median of %d runs; least %.1f, most %.1f)\n", m * 1024 / 1e6, NR, v[1] * 1024 / 1e6, v[NR] * 1024 / 1e6 }'
