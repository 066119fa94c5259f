#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/)
# and runs every test. A compiler warning fails the build. Tests that show an OpenGL surface
# use one Xvfb server started here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
# CUBENOR_JOBS caps the parallel compiles and tests (a machine shared with other builds).
jobs=${CUBENOR_JOBS:-$(nproc)}
bash "$root/scripts/setup.sh" --tests

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCUBENOR_SANITIZE=ON -DCUBENOR_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j"$jobs"

# One X server for the whole run. Xvfb picks a free display number itself and writes it
# once it listens: picking a number here races with other runs, and a server that lost the
# race would leave the tests talking to someone else's display.
: >"$build/xvfb.display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$build/xvfb.display" \
  >"$build/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true' EXIT
display=""
for _ in $(seq 1 100); do
  display=$(head -n1 "$build/xvfb.display")
  [[ -n "$display" ]] && break
  kill -0 $xvfb_pid 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$display" ]]; then
  echo "Xvfb did not start:" >&2
  cat "$build/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"

# intercept_tls_get_addr=0: g++ 12's sanitizer runtime, tracking the dynamic TLS of the
# libraries loaded at run time, now and then records a block with bogus bounds (seen as
# "DTLS 14 at 0x3057-0x1800004159"); the leak check at exit then crashes scanning it ("Tracer
# caught signal 11") and the program ends with status 1. Untracked, those blocks are glibc's
# own heap blocks, reached from each thread's descriptor, so the check still follows them.
export ASAN_OPTIONS="intercept_tls_get_addr=0:detect_leaks=1:abort_on_error=0:strict_string_checks=1:suppressions=$root/tests/asan.supp"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export CUBENOR_TEST_OUTPUT="$build/test-output"
# Tests on xcb (OpenGL, the X clipboard) skip themselves where no display can be reached;
# here there is one, and a test that finds none fails.
export CUBENOR_REQUIRE_DISPLAY=1
# The save's tests on FUSE mounts (bindfs) skip where no mount can be made; as root, with
# FUSE at hand, one can, and a test that cannot make it fails.
if [[ $(id -u) -eq 0 && -e /dev/fuse ]]; then export CUBENOR_REQUIRE_FUSE=1; fi
# Root can mount a tmpfs, on which they show a full disk and more attribute names than
# listxattr returns.
if [[ $(id -u) -eq 0 ]]; then export CUBENOR_REQUIRE_TMPFS=1; fi
mkdir -p "$CUBENOR_TEST_OUTPUT"

ctest --test-dir "$build" -j"$jobs" --output-on-failure "$@"
