#!/usr/bin/env bash
# Builds Cubenor (optimised, in build/) and starts it on the current display. Only the
# program: the tests and benchmarks, and the packages they need, are the test command's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCUBENOR_BUILD_TESTS=OFF -DCUBENOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build" --target cubenor -j"$(nproc)"
exec "$root/build/src/cubenor" "$@"
