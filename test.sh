#!/usr/bin/env bash
# Installs what is missing, builds Wayhome with warnings as errors and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test: unit tests and
# scripted play-throughs of the real game. Extra arguments go to ctest (e.g. -R Walking).
source "$(dirname "$0")/tools/dev/common.sh"
wh_install_packages
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$WH_ROOT/tools/dev/lsan.supp:print_suppressions=0
# -O1 without debug info keeps the sanitized build quick on small machines.
wh_build "$WH_ROOT/build-test" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 -DWH_WERROR=ON -DWH_SANITIZE=ON -DWH_BUILD_BENCH=OFF
ctest --test-dir "$WH_ROOT/build-test" --output-on-failure -j "$(nproc)" "$@"
