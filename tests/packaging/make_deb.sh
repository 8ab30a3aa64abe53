#!/usr/bin/env bash
# Makes the Debian package from the build tree with CPack and unpacks it with dpkg-deb -x, the
# way dpkg would lay it out, for the other packaging tests.
# Usage: make_deb.sh CPACK BUILD_DIR OUT_DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out/cpack" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
debs=("$out"/cpack/quadrel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single quadrel .deb"; exit 1; }
mv "${debs[0]}" "$out/"
dpkg-deb -x "$out"/quadrel_*.deb "$out/root"
dpkg-deb -c "$out"/quadrel_*.deb
