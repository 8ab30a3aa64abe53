#!/usr/bin/env bash
# Installs what is missing, builds Quadrel with its tests and its web edition (emscripten, in a
# sub-build of its own under build/web/) and runs every test; then builds the core, viewer and
# reliability tests again with AddressSanitizer and UndefinedBehaviorSanitizer in a second tree
# and runs them there; last, fuzzes the figure loader for a bounded time in a third.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup-deps.sh
jobs=$(nproc)

stage() {
    echo "== $1 (at ${SECONDS}s)"
}

stage "normal build and all tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADREL_BUILD_TESTS=ON -DQUADREL_BUILD_BENCH=ON \
    -DQUADREL_BUILD_WEB=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

stage "sanitizer build and the core, viewer, reliability and web binding tests"
# Any report is fatal; leaks of the libraries we do not build are suppressed by name.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/reliability/lsan-suppressions.txt:print_suppressions=0
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUADREL_SANITIZE=ON -DQUADREL_BUILD_TESTS=ON \
    -DQUADREL_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'core|viewer|reliability|web-native'
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

stage "fuzz build and a bounded run of the loader's fuzz target"
CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADREL_FUZZ=ON \
    -DQUADREL_BUILD_VIEWER=OFF -DQUADREL_BUILD_TESTS=OFF -DQUADREL_FUZZ_SECONDS=60
cmake --build build-fuzz -j "$jobs" --target load_figure_fuzz
ctest --test-dir build-fuzz --output-on-failure -L fuzz

stage "done"
