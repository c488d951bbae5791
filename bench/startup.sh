#!/usr/bin/env bash
# Start-up time and peak memory of Mensurio against a bare Qt Widgets window
# of the same size, side by side in one run. Needs hyperfine, Xvfb and a
# build in build/plain (bash scripts/test.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/plain/bench/bench_startup
[ -x "$bin" ] || { echo "build first: bash scripts/test.sh"; exit 1; }
for p in hyperfine xvfb time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    { apt-get update -qq && apt-get install -y -qq "$p" >/dev/null; }
done
run() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    hyperfine -N --warmup 3 --runs ${RUNS:-20} '$bin bare' '$bin'
    for v in bare mensurio; do
      arg=\$v; [ \$v = mensurio ] && arg=
      /usr/bin/time -f \"\$v peak RSS: %M KiB\" $bin \$arg
    done"
}
run
