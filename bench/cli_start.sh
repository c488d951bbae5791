#!/usr/bin/env bash
# Start to exit of `mensurio-cli frets` against /bin/true, in one hyperfine
# run. Target: within 30 ms. Needs hyperfine and a build of mensurio-cli.
#
#   bench/cli_start.sh [MENSURIO_CLI]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath -m "${1:-build/plain/src/cli/mensurio-cli}")
[ -x "$cli" ] || { echo "mensurio-cli not found: $cli" >&2; exit 1; }
hyperfine -N --warmup 5 --runs "${RUNS:-100}" \
  /bin/true \
  "$cli frets --length 648 --temperament pythagoras --format json" \
  "$cli frets --length 648 --temperament bermudo-1 --diatonic --add 1,3"
