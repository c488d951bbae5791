#!/usr/bin/env bash
# Long fuzzing, not part of the test command: builds the libFuzzer targets in
# build/fuzz-long and runs each one to RUNS executions (default 10 million)
# or CAP seconds (default 3600), whichever comes first, one after the other.
# Ends with a table of executions, speed, coverage and findings per target.
# A crash input is copied to tests/fuzz/regressions/ so that it stays a test.
#
#   scripts/fuzz-long.sh [RUNS] [CAP_SECONDS] [TARGET...]
#
# MENSURIO_FUZZ_MAX_LEN sets the largest input in bytes (default 4096).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
cap=${2:-3600}
maxlen=${MENSURIO_FUZZ_MAX_LEN:-4096}
shift $(( $# > 2 ? 2 : $# ))
out=build/fuzz-long
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMENSURIO_FUZZ=ON >/dev/null
cmake --build "$out" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$out"/tests/fuzz/fuzz_*; do
    targets+=("${bin##*/fuzz_}")
  done
fi

rows=()
status=0
for target in "${targets[@]}"; do
  bin=$out/tests/fuzz/fuzz_$target
  work=$out/corpus_$target
  crashes=$out/crashes_$target
  log=$out/log_$target.txt
  mkdir -p "$work" "$crashes"
  echo "== fuzz $target: $runs runs or ${cap}s"
  finding=none
  if ! "$bin" "$work" "tests/fuzz/corpus/$target" -runs="$runs" -max_total_time="$cap" -max_len="$maxlen" \
        -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 \
        >"$log" 2>&1; then
    status=1
    finding=$(ls "$crashes" | head -n 1)
    finding=${finding:-"exit $(tail -n 1 "$log" | cut -c1-40)"}
    cp "$crashes"/* tests/fuzz/regressions/ 2>/dev/null || true
    tail -n 40 "$log"
  fi
  finalStat() { grep -E "stat::$1:" "$log" | awk '{print $2}' | tail -n 1; }
  execs=$(finalStat number_of_executed_units)
  speed=$(finalStat average_exec_per_sec)
  # The last status line holds the final coverage (edges) and features.
  last=$(grep -E "(DONE|pulse|NEW|REDUCE|INITED).*cov:" "$log" | tail -n 1 || true)
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
  secs=$(grep -oE "Done [0-9]+ runs in [0-9]+ second" "$log" | awk '{print $5}' | tail -n 1)
  rows+=("$(printf '%-12s %12s %10s %8s %8s %8s  %s' "$target" "${execs:-?}" "${speed:-?}" "${secs:-$cap}" \
    "${cov:-?}" "${ft:-?}" "$finding")")
done

echo
printf '%-12s %12s %10s %8s %8s %8s  %s\n' target executions "execs/s" seconds edges features finding
for row in "${rows[@]}"; do
  echo "$row"
done
exit $status
