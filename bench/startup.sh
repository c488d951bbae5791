#!/usr/bin/env bash
# Start-up time and peak memory of Mensurio against a bare Qt Widgets window
# of the same size, side by side in one run. Needs hyperfine, Xvfb and a
# build of bench_startup (default build/plain, which bash scripts/test.sh
# makes). Further bench_startup binaries, from other builds, join the same
# run.
#
#   bench/startup.sh [BENCH_STARTUP [OTHER_BENCH_STARTUP...]]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath -m "${1:-build/plain/bench/bench_startup}")
others=()
for b in "${@:2}"; do others+=("$(realpath -m "$b")"); done
for b in "$bin" "${others[@]}"; do
  [ -x "$b" ] || { echo "bench_startup not found: $b (build first: bash scripts/test.sh)" >&2; exit 1; }
done
for p in hyperfine xvfb time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    { apt-get update -qq && apt-get install -y -qq "$p" >/dev/null; }
done
commands=("$bin bare" "$bin" "${others[@]}")
export STARTUP_RUNS=${RUNS:-20}
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
  hyperfine -N --warmup 3 --runs "$STARTUP_RUNS" "$@"
  # The same runs interleaved, bare and program in turn, so that a machine
  # whose speed drifts during the run weighs on both alike: the median of
  # each and the median of the pairs'"'"' ratios.
  python3 - "$STARTUP_RUNS" "$@" <<'"'"'PY'"'"'
import statistics, subprocess, sys, time
runs, commands = int(sys.argv[1]), sys.argv[2:]
times = {c: [] for c in commands}
for _ in range(runs):
    for c in commands:
        start = time.perf_counter()
        subprocess.run(c.split(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times[c].append(time.perf_counter() - start)
bare = times[commands[0]]
for c in commands:
    ratios = [t / b for t, b in zip(times[c], bare)]
    print(f"{c}: interleaved median {statistics.median(times[c]) * 1000:.1f} ms, "
          f"median ratio to bare {statistics.median(ratios):.3f}")
PY
  for c in "$@"; do
    # a binary, possibly followed by the argument "bare"; five runs
    rss=$(for i in 1 2 3 4 5; do /usr/bin/time -f "%M" $c 2>&1 >/dev/null | tail -n1; done | sort -n | tr "\n" " ")
    echo "$c: peak RSS of five runs, KiB: $rss"
  done' startup "${commands[@]}"
