#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs each target
# for a bounded time. A crash input is copied to tests/fuzz/regressions/ so
# that it stays as a test case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
out=build/fuzz
status=0
for bin in "$out"/tests/fuzz/fuzz_*; do
  target=${bin##*/fuzz_}
  work=$out/corpus_$target
  mkdir -p "$work" "$out/crashes_$target"
  echo "== fuzz $target (${seconds}s)"
  if ! "$bin" "$work" "tests/fuzz/corpus/$target" -max_total_time="$seconds" -max_len=4096 \
        -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/crashes_$target/" -print_final_stats=1 \
        2> "$out/log_$target.txt"; then
    status=1
    cp "$out"/crashes_$target/* tests/fuzz/regressions/ 2>/dev/null || true
    tail -n 40 "$out/log_$target.txt"
  fi
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|cov:" \
    "$out/log_$target.txt" | tail -n 4 || true
done
exit $status
