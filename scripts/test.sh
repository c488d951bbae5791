#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a plain
# build and one with AddressSanitizer and UndefinedBehaviorSanitizer; checks
# the Debian package and an installed copy made from the plain build; then
# fuzzes every target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
status=0
for preset in plain asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$(nproc)" || status=1
done
echo "== package (desktop entries, .deb, lintian, installed copy)"
bash scripts/packagecheck.sh build/plain || status=1
echo "== fuzzing (libFuzzer, ${MENSURIO_FUZZ_SECONDS:-60}s per target)"
bash scripts/fuzz.sh "${MENSURIO_FUZZ_SECONDS:-60}" || status=1
exit $status
