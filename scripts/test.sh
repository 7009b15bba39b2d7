#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test (PARKING_JOBS limits the parallel jobs).
#   test.sh             the normal build in build/
#   test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

folder=build
options=()
retry=()
if [ "${1:-}" = "--sanitize" ]; then
  folder=build-sanitize
  options=(-DPARKING_SANITIZE=ON -DPARKING_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # LeakSanitizer's exit-time scan now and then crashes in its own tracer while the software GL driver's
  # threads wind down, after the test itself passed: a test that fails is run once more.
  retry=(--repeat until-pass:2)
fi
bash scripts/build.sh "$folder" "${options[@]}"
# The window tests need a display; a virtual one serves on machines without.
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$folder" --output-on-failure "${retry[@]}" -j"${PARKING_JOBS:-$(nproc)}"
