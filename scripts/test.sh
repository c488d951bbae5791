#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a plain
# build and one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
jobs=$(nproc)
status=0
for variant in plain asan; do
  dir=build/$variant
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$variant" = asan ] && flags+=(-DMENSURIO_SANITIZE=ON -DMENSURIO_BENCH=OFF)
  echo "== $variant build"
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $variant tests"
  (cd "$dir" && ctest --output-on-failure -j "$jobs") || status=1
done
echo "== fuzzing (libFuzzer, ${MENSURIO_FUZZ_SECONDS:-60}s per target)"
bash scripts/fuzz.sh "${MENSURIO_FUZZ_SECONDS:-60}" || status=1
exit $status
