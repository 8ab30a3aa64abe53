#!/usr/bin/env bash
# The packaged icons: at each size a PNG that decodes whole and has that size, and a scalable
# SVG that renders; all named by the id that the desktop entry gives as its icon.
# Usage: icons.sh OUT_DIR APP_ID
set -uo pipefail
out=$1 id=$2
hicolor=$out/root/usr/share/icons/hicolor
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for size in 16 32 48 64 128 256; do
    png=$hicolor/${size}x$size/apps/$id.png
    found=$(identify -regard-warnings -format '%m %wx%h' "$png" 2>&1) ||
        { fail "$png is not a readable image: $found"; continue; }
    [ "$found" = "PNG ${size}x$size" ] && echo "ok $png: $found" ||
        fail "$png is $found, not a PNG of ${size}x$size"
done
svg=$hicolor/scalable/apps/$id.svg
rsvg-convert --width 64 --height 64 "$svg" >/dev/null || fail "$svg does not render"
desktop=$out/root/usr/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
fi
exit $failed
