#!/bin/bash
# A desktop tree configured without the page's script, as on a machine without npm: the
# configuration goes through, says what it leaves out, and installs no live.js.
# without_npm.sh CMAKE SOURCE_DIR SCRATCH_DIR
set -euo pipefail
cmake=$1 source=$2 tree=$3
rm -rf "$tree"
log=$("$cmake" -S "$source" -B "$tree" -DQUADREL_PAGE_SCRIPT=OFF -DQUADREL_BUILD_WEB=OFF \
    -DQUADREL_BUILD_TESTS=OFF -DQUADREL_BUILD_BENCH=OFF 2>&1) || { echo "$log"; exit 1; }
grep -q "built without its live viewer's script live.js" <<<"$log" || {
    echo "no message that live.js is left out:"; echo "$log"; exit 1; }
if grep -q "live.js" "$tree/docs/cmake_install.cmake"; then
    echo "the install still names live.js"; exit 1
fi
rm -rf "$tree"
