#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined-behaviour sanitizers) and runs
# each for SECONDS (default 60), starting from the seeds in fuzz/corpus and the corpus of earlier runs.
# Installs clang and libFuzzer's runtime when they are missing. Exits 1 when a target finds a crash, a hang
# or undefined behaviour; the input that did it is kept in build-fuzz/artifacts.
#
#   scripts/fuzz.sh        # a minute each
#   scripts/fuzz.sh 300    # five minutes each
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(layout record language save_file)

bash scripts/setup.sh clang libclang-rt-14-dev

jobs=$(( $(nproc 2>/dev/null || echo 2) < 6 ? $(nproc 2>/dev/null || echo 2) : 6 ))
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRITILE_FUZZ=ON -DTRITILE_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
if ! cmake --build build-fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}" >build-fuzz/build.log 2>&1; then
  tail -40 build-fuzz/build.log >&2
  exit 2
fi

failed=0
mkdir -p build-fuzz/artifacts
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  log=build-fuzz/fuzz_$t.log
  # -timeout: an input that takes 5 s is a hang.
  if ./build-fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/artifacts/$t- "$corpus" fuzz/corpus/$t >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, nothing found"
  else
    echo "fuzz_$t: FOUND A FAULT (see $log and build-fuzz/artifacts/$t-*)" >&2
    grep -m5 -E "ERROR|runtime error|SUMMARY" "$log" >&2 || true
    failed=1
  fi
done
exit $failed
