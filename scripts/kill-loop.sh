#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments, run after run on one data directory, as a crash or a
# dead battery would, and checks after every kill that save.db passes SQLite's integrity check, that the
# player's progress (lastLevel and the number of levels complete) never went back, and that the record is
# never behind the level stats it was stored with. Prints one summary line; exits 1 on any fault.
#   scripts/kill-loop.sh [RUNS]   (default 100)
# KILL_LOOP_GAME=PATH runs another build of the game instead of building this one (to see an older one fail).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100}
jobs=$(nproc 2>/dev/null || echo 2)
((jobs > 6)) && jobs=6  # the build shares the machine
game=${KILL_LOOP_GAME:-}
if [ -z "$game" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTRITILE_TESTS=OFF >/dev/null
  cmake --build build -j"$jobs" --target tritile >/dev/null
  game=./build/src/app/tritile
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Prints "<integrity> <lastLevel> <levels complete> <levels complete at or past lastLevel>" for the save.
check() {
  python3 - "$data/save.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])  # rolls back a transaction the kill left open, as the game's next start does
verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
values = dict(db.execute("SELECT key, value FROM kv"))
last = json.loads(values.get("DataInGame", "{}")).get("lastLevel", 0)
won = [int(key[6:]) for key, value in values.items()
       if key.startswith("Level_") and json.loads(value).get("isComplete")]
print("ok" if verdict == "ok" else "damaged", last, len(won), sum(1 for number in won if number > last))
PY
}

killed=0 ended=0 damaged=0 regressions=0 behind=0 best_last=0 best_won=0
for ((run = 1; run <= runs; ++run)); do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --autoplay 1000 --data-dir "$data" \
    --seed "$run" >/dev/null 2>&1 &
  pid=$!
  ms=$((20 + RANDOM % 1480))  # up to 1.5 s: long enough to reach the later, larger levels
  sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); else ended=$((ended + 1)); fi
  wait "$pid" 2>/dev/null || true
  [ -f "$data/save.db" ] || continue  # killed before the save was created
  read -r verdict last won ahead < <(check)
  [ "$verdict" = ok ] || { damaged=$((damaged + 1)); echo "run $run: save.db fails the integrity check"; }
  if ((last < best_last || won < best_won)); then
    regressions=$((regressions + 1))
    echo "run $run: progress went back to lastLevel $last, $won complete (was $best_last, $best_won)"
  fi
  if ((ahead > 0)); then
    behind=$((behind + 1))
    echo "run $run: lastLevel $last is behind $ahead complete level(s)"
  fi
  ((last > best_last)) && best_last=$last
  ((won > best_won)) && best_won=$won
done
echo "kill loop: $runs runs, $killed killed with SIGKILL ($ended ended first), integrity faults $damaged," \
  "progress regressions $regressions, records behind their stats $behind; reached lastLevel $best_last," \
  "$best_won levels complete"
((damaged + regressions + behind == 0))
