#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 (installing it when missing) and runs each for
# the given number of seconds, starting from the committed corpus in tests/fuzz/corpus/.
#   tools/dev/fuzz.sh [SECONDS] [store|script|scene ...]     (default: 300 s, all three)
# New inputs go to build-fuzz/corpus/<target>/, crashes to build-fuzz/crashes/<target>/; a
# crash ends the run with exit code 1. A crash input belongs in tests/fuzz/corpus/<target>/
# once fixed, where the normal build replays it.
source "$(dirname "$0")/common.sh"
WH_PACKAGES=("${WH_FUZZ_PACKAGES[@]}" "${WH_PACKAGES[@]}")
wh_install_packages

seconds="${1:-300}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(store script scene)
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "usage: $0 [SECONDS] [store|script|scene ...]" >&2; exit 2; }

export CC=clang-14 CXX=clang++-14 SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$WH_ROOT/tools/dev/lsan.supp:print_suppressions=0
out="$WH_ROOT/build-fuzz"
wh_build "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWH_FUZZ=ON -DWH_BUILD_TESTS=OFF -DWH_BUILD_BENCH=OFF -DWH_PCH=OFF

failed=0
for t in "${targets[@]}"; do
  case "$t" in store|script|scene) ;; *) echo "unknown fuzz target $t" >&2; exit 2 ;; esac
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  echo "fuzzing $t for $seconds s"
  if ! "$out/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=4096 -timeout=20 \
       -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" "$out/corpus/$t" "$WH_ROOT/tests/fuzz/corpus/$t" \
       >"$out/fuzz-$t.log" 2>&1; then
    echo "fuzz_$t found a crash: see $out/fuzz-$t.log and $out/crashes/$t/"
    failed=1
  fi
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$out/fuzz-$t.log" | tail -2
done
exit $failed
