#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for SECONDS
# (default 60), several at once. The corpora grow in build-fuzz/corpus/<target>
# (or $FUZZ_CORPUS/<target>) and are kept between runs; a finding is written to
# build-fuzz/findings/<target>/ and fails the run.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#
# FUZZ_PARALLEL sets how many run at once (default: one per core), FUZZ_NICE their
# niceness (default 0). FUZZ_KEEP_GOING=1 keeps each target running past a
# finding (libFuzzer's fork mode, one worker), for long runs on a busy machine.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
root="$PWD"
out="$root/build-fuzz"
corpus="${FUZZ_CORPUS:-$out/corpus}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVONDLE_FUZZ=ON -DVONDLE_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$out" -j"$(nproc)" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(delimited spreadsheet presets searches autofill layout settings labels pictures record store store_structured archive archive_structured)
fi
# One target per core at most: a starved target would time out on inputs that are fast.
cores="$(nproc)"
parallel="${FUZZ_PARALLEL:-$((${#targets[@]} < cores ? ${#targets[@]} : cores))}"
# The scratch folders live in memory when they can: the store syncs every write.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# The sanitizer's quarantine of freed memory (256 MB by default) counts in the
# resident size each target's memory cap is checked against, and its allocator
# never gives freed pages back unless told to; a smaller quarantine and a
# periodic release keep a run's figure the target's own. Past ten minutes the
# stacks recorded for every allocation also pile up (the same target without
# the sanitizer stays at 35 MB while its resident size climbs 1 KB a run), so
# a long run records none; a finding replays with them (see below).
context=""
[ "$seconds" -gt 600 ] && context=":malloc_context_size=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=0:quarantine_size_mb=64:allocator_release_to_os_interval_ms=1000$context}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
mkdir -p "$out/logs"

run() {
  local t="$1" base="${1%_structured}"
  rm -rf "$out/findings/$t"
  mkdir -p "$corpus/$t" "$out/findings/$t"
  local inputs=("$corpus/$t" "$out/fuzz/seeds/$base")
  [ -d "tests/fuzz/$base" ] && inputs+=("$root/tests/fuzz/$base")
  local mode=()
  [ "${FUZZ_KEEP_GOING:-0}" = 1 ] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  nice -n "${FUZZ_NICE:-0}" "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "${mode[@]}" \
    -artifact_prefix="$out/findings/$t/" "${inputs[@]}" >"$out/logs/$t.log" 2>&1 || return 1
  # In fork mode a finding does not end the run; the input it leaves does.
  [ -z "$(ls -A "$out/findings/$t")" ]
}

pids=()
names=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do sleep 1; done
  run "$t" &
  pids+=($!)
  names+=("$t")
done

failed=0
printf '%-20s %-8s %10s %8s %8s %8s\n' target result exec/s cov ft corpus
for i in "${!pids[@]}"; do
  t="${names[$i]}"
  result=ok
  wait "${pids[$i]}" || { result=FINDING; failed=1; }
  log="$out/logs/$t.log"
  last="$(grep -E '^#[0-9]+' "$log" | grep ' cov: ' | tail -n 1 || true)"
  cov="$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")"
  ft="$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")"
  units="$(sed -nE 's/.* corp: ([0-9]+).*/\1/p' <<<"$last")"
  rate="$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+).*/\1/p' "$log" | tail -n 1)"
  # Fork mode prints no final stats: the executions over the run's time.
  if [ -z "$rate" ]; then
    execs="$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")"
    elapsed="$(sed -nE 's/.* time: ([0-9]+)s.*/\1/p' <<<"$last")"
    [ -n "$execs" ] && [ -n "$elapsed" ] && [ "$elapsed" -gt 0 ] && rate=$((execs / elapsed))
  fi
  printf '%-20s %-8s %10s %8s %8s %8s\n' "$t" "$result" "${rate:--}" "${cov:--}" "${ft:--}" "${units:--}"
  if [ "$result" != ok ]; then
    # grep -m, not head: a closed pipe would end the script under pipefail.
    grep -m 20 -E 'ERROR|SUMMARY|check failed|Test unit written|timeout|out-of-memory' "$log" | sed 's/^/    /' || true
    ls "$out/findings/$t" | sed 's/^/    kept: /'
    echo "    replay with every stack: $out/fuzz/fuzz_$t $out/findings/$t/<file>"
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Fuzzing found faults: logs in $out/logs, inputs in $out/findings" >&2
  exit 1
fi
