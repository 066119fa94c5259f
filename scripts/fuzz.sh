#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (in build-fuzz/) and runs each for the given number of seconds (default 60); names after
# the seconds (document, formula) run only those targets.
# Corpora and findings go to fuzz-out/; a finding is a file fuzz-out/crashes/<target>/crash-*.
# Once the fault is fixed, the file goes into tests/data/fuzz-regressions/<target>/, which
# the ordinary tests read.
set -euo pipefail
seconds=${1:-60}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
out="$root/fuzz-out"
bash "$root/scripts/setup.sh" clang-14 libclang-rt-14-dev

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCUBENOR_SANITIZE=ON -DCUBENOR_BUILD_FUZZ=ON -DCUBENOR_BUILD_TESTS=OFF -DCUBENOR_BUILD_BENCH=OFF >/dev/null
targets=()
if [[ $# -gt 0 ]]; then
  for name in "$@"; do targets+=("fuzz_$name"); done
else
  for src in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$build" -j4 --target make_fuzz_seeds "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
found=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  corpus="$out/corpus/$name"
  crashes="$out/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  # Seeds: documents and formulas the program makes, and every earlier finding.
  "$build/fuzz/make_fuzz_seeds" "$name" "$corpus"
  regressions="$root/tests/data/fuzz-regressions/$name"
  [[ -d "$regressions" ]] && cp -n "$regressions"/* "$corpus"/ 2>/dev/null || true
  # Documents need room for a few dozen cells; formulas a few hundred brackets deep.
  max_len=8192
  [[ "$name" == formula ]] && max_len=2048
  dict=()
  [[ -f "$root/fuzz/$name.dict" ]] && dict=(-dict="$root/fuzz/$name.dict")
  echo "== $target: ${seconds} s"
  set +e
  "$build/fuzz/$target" "$corpus" "${dict[@]}" -max_total_time="$seconds" -max_len="$max_len" \
    -artifact_prefix="$crashes/" -print_final_stats=1 >"$out/$name.log" 2>&1
  status=$?
  set -e
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$out/$name.log" || true
  if [[ $status -ne 0 ]] || compgen -G "$crashes/*" >/dev/null; then
    found=1
    echo "$target: findings in $crashes (log: $out/$name.log)"
  else
    echo "$target: no finding"
  fi
done
exit $found
