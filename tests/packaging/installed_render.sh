#!/usr/bin/env bash
# Runs quadrel-render as the package installs it, from the tree that dpkg-deb -x made, in an
# empty working directory: it must find the installed figure files beside itself, draw them and
# write nothing but the file it is asked for.
# Usage: installed_render.sh OUT_DIR "PROGRAM..."
set -uo pipefail
root=$1/root programs=$2
render=$root/usr/bin/quadrel-render
failed=0
fail() { echo "FAIL: $*"; failed=1; }
[ -x "$render" ] || { echo "FAIL: no $render in the package"; exit 1; }
figures=$root/usr/share/quadrel/Figures
if [ ! -f "$figures/Figure2m.txt" ]; then
    # The viewer installs the figure files.
    [[ " $programs " == *" quadrel "* ]] || { echo "SKIP: no viewer, no figure files"; exit 77; }
    echo "FAIL: no figure files in the package"
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$render" --help >help.txt || fail "--help failed"
grep -q -- '--proj3d' help.txt || fail "--help names no --proj3d"
rm -f help.txt

# One line for each 1 in the installed matrix file.
edges=$(grep -o 1 "$figures/Figure2m.txt" | wc -l)
"$render" --keys "a a s" --proj3d 7 -o tesseract.svg || fail "the SVG was not drawn"
lines=$(grep -o '<line' tesseract.svg 2>/dev/null | wc -l)
[ "$lines" -eq "$edges" ] || fail "the SVG has $lines lines, the matrix $edges ones"

"$render" --proj2d 2 -o tesseract.png || fail "the PNG was not drawn"
[ "$(head -c 8 tesseract.png 2>/dev/null | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "tesseract.png is not a PNG"

written=$(ls -A | sort | tr '\n' ' ')
[ "$written" = "tesseract.png tesseract.svg " ] || fail "files written: $written"
exit $failed
