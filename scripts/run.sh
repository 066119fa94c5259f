#!/usr/bin/env bash
# Builds Cubenor (optimised, in build/) and starts it on the current display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target cubenor -j"$(nproc)"
exec "$root/build/src/cubenor" "$@"
