#!/usr/bin/env bash
# Installs what is missing, builds Quadrel in Release and starts the viewer with the repository
# root as working directory, where Figures/ and docs/ are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUADREL_BUILD_TESTS=OFF
cmake --build build-release -j "$(nproc)"
# The page's pictures are drawn into the build tree; the page that "в инет" opens from the
# working directory finds them through docs/img.
if [ -d build-release/docs/img ] && [ ! -e docs/img ]; then
    ln -s ../build-release/docs/img docs/img
fi
exec build-release/quadrel
