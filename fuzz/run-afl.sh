#!/usr/bin/env bash
# Fuzzes the program's standard input with AFL++ for the given number of minutes.
#
#   fuzz/run-afl.sh [minutes] [jobs]      (defaults: 10 minutes, 1 job)
#
# Builds the program with afl-clang-fast++, ASan and UBSan, seeds the
# corpus with the end-to-end test inputs, and runs one AFL++ instance per job in
# build-fuzz/. The minutes are shared by three ways of running the program, one
# after another: the plain menu, with --show-ring, and with --show-ring on a ring of
# 3 slots, where the indices wrap every few inserts. A run that takes longer than a
# second counts as a hang. At the end it prints the totals and lists whatever crashed
# or hung; it exits 1 if anything did.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
jobs=${2:-1}
work=build-fuzz

CC=afl-clang-fast CXX=afl-clang-fast++ AFL_USE_ASAN=1 AFL_USE_UBSAN=1 \
  cmake -S . -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF >/dev/null
CC=afl-clang-fast CXX=afl-clang-fast++ AFL_USE_ASAN=1 AFL_USE_UBSAN=1 \
  cmake --build "$work/build" --target sqqueue >/dev/null

# Seeds: each end-to-end input once, the short ones as they are.
rm -rf "$work/seeds"
mkdir -p "$work/seeds"
for input in tests/e2e/cases/*.in; do
  cp "$input" "$work/seeds/$(basename "$input")"
done

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1
variants=("" "--show-ring" "--show-ring --slots=3")
seconds=$((minutes * 60 / ${#variants[@]}))
((seconds > 0)) || seconds=1
rm -rf "$work/out"
mkdir -p "$work/out"
for variant in "${!variants[@]}"; do
  read -r -a arguments <<<"${variants[$variant]}"
  echo "== ${seconds} s of sqqueue ${variants[$variant]}"
  for ((job = 0; job < jobs; job++)); do
    role=-S
    ((job == 0)) && role=-M
    afl-fuzz "$role" "fuzzer$job" -i "$work/seeds" -o "$work/out/variant$variant" -t 1000 \
      -m none -V "$seconds" -- "$work/build/sqqueue" "${arguments[@]}" \
      >"$work/fuzzer$variant-$job.log" 2>&1 &
  done
  wait
done

found=0
runs=0
for stats in "$work"/out/*/*/fuzzer_stats; do
  [ -e "$stats" ] || continue
  runs=$((runs + 1))
  dir=$(dirname "$stats")
  awk -F' *: *' '/^(execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs|run_time|bitmap_cvg)/ {
      printf "%s=%s  ", $1, $2 } END { print "" }' "$stats" | sed "s|^|$(basename "$(dirname "$dir")")/$(basename "$dir"): |"
  for kind in crashes hangs; do
    for file in "$dir/$kind"/id*; do
      [ -e "$file" ] || continue
      echo "$kind: $file"
      found=1
    done
  done
done
if ((runs != ${#variants[@]} * jobs)); then
  echo "only $runs of $((${#variants[@]} * jobs)) fuzzers left their statistics; see $work/fuzzer*.log"
  exit 1
fi
exit "$found"
