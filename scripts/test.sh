#!/usr/bin/env bash
# Installs what is missing; checks the formatting of the C++ sources; builds Quadrel with its
# tests, benchmarks and web edition (preset dev; the web edition with emscripten in a sub-build of
# its own under build/web/), runs clang-tidy over the sources of that tree and then every test;
# then builds the core, viewer and reliability tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset asan) and runs them there with the web binding's native
# tests and the end-to-end tests (the window on Xvfb); last, fuzzes the figure loader and quadrel-render's option parser for a bounded time
# (preset fuzz). Any finding of a check fails the command.
# QUADREL_JOBS sets how many jobs build and test at once (default: one a core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup-deps.sh
jobs=${QUADREL_JOBS:-$(nproc)}

stage() {
    echo "== $1 (at ${SECONDS}s)"
}

# The project's C++ sources: those git knows, or in an unpacked tree all outside the build trees.
cpp_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z '*.cpp' '*.h'
    else
        find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}

stage "formatting (clang-format, the root .clang-format)"
cpp_sources | xargs -0 -n 20 -P "$jobs" clang-format --dry-run -Werror

stage "dev build"
cmake --preset dev
cmake --build --preset dev -j "$jobs"

stage "clang-tidy (the root .clang-tidy) over the dev tree's sources"
# Every source of the tree's compile commands that lies outside the build trees.
# GCC's own headers that clang does not have (quadmath.h) are searched after clang's.
run-clang-tidy -p build -j "$jobs" -quiet -extra-arg=-idirafter"$(gcc -print-file-name=include)" \
    "^$root/(?!build)" >build/clang-tidy.log 2>&1 ||
    { grep -E -A3 'warning:|error:' build/clang-tidy.log || cat build/clang-tidy.log; exit 1; }

stage "all tests"
ctest --preset dev -j "$jobs"

stage "sanitizer build and the core, viewer, reliability, web binding and end-to-end tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

stage "fuzz build and a bounded run of each fuzz target"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz

stage "done"
