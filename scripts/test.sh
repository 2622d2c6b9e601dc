#!/usr/bin/env bash
# Installs what is missing, builds the tests with the address and undefined-behaviour sanitizers, runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTRITILE_SANITIZE=ON -DTRITILE_TESTS=ON >/dev/null
cmake --build build-test -j"$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test --output-on-failure -j"$jobs"
