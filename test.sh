#!/usr/bin/env bash
# Installs what is missing, builds Wayhome with warnings as errors and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test: unit tests and
# scripted play-throughs of the real game. Extra arguments go to ctest (e.g. -R Walking).
source "$(dirname "$0")/tools/dev/common.sh"
wh_install_packages
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
wh_build "$WH_ROOT/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWH_WERROR=ON -DWH_SANITIZE=ON
ctest --test-dir "$WH_ROOT/build-test" --output-on-failure -j "$(nproc)" "$@"
