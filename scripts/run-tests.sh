#!/usr/bin/env bash
# Builds and runs the whole suite: once as built for CI (warnings are errors), once more under
# AddressSanitizer + UndefinedBehaviorSanitizer, and the threaded tests under ThreadSanitizer.
# GL tests run on Mesa on a test display started here; end-to-end tests start their own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
jobs=$(nproc 2>/dev/null || echo 4)

build() {  # <dir> <cmake args...>
  local dir=$1; shift
  cmake -S "$here" -B "$dir" -G Ninja -DTARNVALE_WERROR=ON -DTARNVALE_BENCH=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" ${TARGETS:+--target $TARGETS}
}

eval "$(scripts/test-display.sh start full)"
export DISPLAY
display_pid=$PID
trap 'scripts/test-display.sh stop "$display_pid"' EXIT

echo "== suite"
build build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== suite under AddressSanitizer + UndefinedBehaviorSanitizer"
build build/asan -DCMAKE_BUILD_TYPE=Debug "-DTARNVALE_SANITIZE=address;undefined"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE e2e
# The real executables unload the GL driver before exit, so the driver's own leaks can no longer
# be told apart by their library; the unit tests above check our code for leaks.
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -L e2e

echo "== threaded tests under ThreadSanitizer"
TARGETS="queue_tests decode_ahead_tests loader_tests setup_failure_order_tests snd_device_tests shutdown_tests svg_reveal_thread_tests svg_reveal_upload_tests" \
  build build/tsan -DCMAKE_BUILD_TYPE=Debug -DTARNVALE_SANITIZE=thread "-DTARNVALE_TEST_DIRS=app;assets;sound;svg_reveal"
TSAN_OPTIONS="halt_on_error=1:suppressions=$here/scripts/tsan.supp" \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" -L threads
