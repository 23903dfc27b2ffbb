#!/usr/bin/env bash
# Installs what is missing, builds Wayhome with warnings as errors and runs every test:
# unit tests, scripted play-throughs of the real game, and the engine core's tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer. WH_SKIP_SANITIZE=1 skips the last.
source "$(dirname "$0")/tools/dev/common.sh"
wh_install_packages
export SDL_AUDIODRIVER=dummy
wh_build "$WH_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWH_WERROR=ON
ctest --test-dir "$WH_ROOT/build" --output-on-failure -j "$(nproc)"
if [ "${WH_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== sanitizer pass"
  wh_build "$WH_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DWH_SANITIZE=ON -DWH_WERROR=ON -DWH_BUILD_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$WH_ROOT/build-asan" --output-on-failure -j "$(nproc)"
fi
