#!/usr/bin/env bash
# Installs what is missing, builds Quadrel in Release (preset release), installs it into a stage
# inside the build tree, laid out as installed (build-release/stage), and starts the viewer from
# there in share/quadrel, where Figures/ and docs/ are: the page that "в инет" opens finds its
# pictures beside it. Nothing is written into the source tree.
# QUADREL_JOBS sets how many jobs build at once (default: one a core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup-deps.sh
jobs=${QUADREL_JOBS:-$(nproc)}
cmake --preset release
cmake --build --preset release -j "$jobs"
stage=$root/build-release/stage
rm -rf "$stage"
cmake --install build-release --prefix "$stage" >build-release/install.log ||
    { cat build-release/install.log; exit 1; }
cd "$stage/share/quadrel"
# The window's icon is looked up in the icon theme of the stage's share/ as in an installed one.
export XDG_DATA_DIRS="$stage/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
exec "$stage/bin/quadrel"
