#!/usr/bin/env bash
# `cmake --install` into a prefix of its own: the desktop entry's working directory must be that
# prefix's share/quadrel, where the figure files and the web page are.
# Usage: install_prefix.sh CMAKE BUILD_DIR OUT_DIR APP_ID
set -uo pipefail
cmake=$1 build=$2 prefix=$3/prefix id=$4
failed=0
fail() { echo "FAIL: $*"; failed=1; }
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 ||
    { cat "$prefix.log"; echo "FAIL: cmake --install failed"; exit 1; }
entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || { echo "FAIL: no $entry"; exit 1; }
path=$(sed -n 's/^Path=//p' "$entry")
[ "$path" = "$prefix/share/quadrel" ] || fail "the entry's Path is '$path', not $prefix/share/quadrel"
for file in Figures/Figure2.txt Figures/Figure2m.txt docs/index.html; do
    [ -f "$path/$file" ] || fail "no $file in the entry's working directory $path"
done
[ -x "$prefix/bin/quadrel" ] || fail "no $prefix/bin/quadrel"
exit $failed
