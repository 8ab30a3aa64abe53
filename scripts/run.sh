#!/usr/bin/env bash
# Installs what is missing, builds Quadrel in Release and starts the viewer with the repository
# root as working directory, where Figures/ is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUADREL_BUILD_TESTS=OFF
cmake --build build-release -j "$(nproc)"
if [ -x build-release/quadrel ]; then
    exec build-release/quadrel
fi
echo "Built the figure core; the viewer is not part of this build yet."
