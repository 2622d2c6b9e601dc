#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it in a window. With no display it runs the headless demo
# instead and says where its pictures are. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTRITILE_TESTS=OFF >/dev/null
cmake --build build -j"$jobs" --target tritile tritile-levels
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/app/tritile "$@"
fi
out="$PWD/out/demo"
mkdir -p "$out"
echo "No display found: running the headless demo (the bot plays two levels from the menu)."
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build/src/app/tritile --headless --autoplay 2 \
  --data-dir "$out/save" --screenshots "$out" "$@"
echo "Pictures of the demo are in $out"
