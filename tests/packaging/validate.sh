#!/usr/bin/env bash
# Runs Debian's checkers on the package that make_deb.sh made and unpacked: lintian on the .deb,
# desktop-file-validate on the desktop entry, appstreamcli on the AppStream metadata. Fails on
# any error and on any warning that the package's lintian overrides do not cover; information
# and hints are printed for the log. The changelog's latest entry and the metadata's release
# must be the package's version.
# Usage: validate.sh OUT_DIR APP_ID "PROGRAM..."
set -uo pipefail
out=$1 id=$2 programs=$3
failed=0
fail() { echo "FAIL: $*"; failed=1; }
if [ -z "$programs" ]; then
    echo "SKIP: this build has no program to package"
    exit 77
fi

echo "== lintian"
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$out"/quadrel_*.deb ||
    fail "lintian reports an error or a warning"

version=$(dpkg-deb -f "$out"/quadrel_*.deb Version)
latest=$(zcat "$out/root/usr/share/doc/quadrel/changelog.gz" | head -1)
[[ "$latest" == "quadrel ($version) "* ]] ||
    fail "the changelog's latest entry is '$latest', not the package's version $version"

desktop=$out/root/usr/share/applications/$id.desktop
metainfo=$out/root/usr/share/metainfo/$id.metainfo.xml
if [[ " $programs " == *" quadrel "* ]]; then
    echo "== desktop-file-validate"
    if [ -f "$desktop" ]; then
        report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
        [ -n "$report" ] && echo "$report"
        grep -qE ': (error|warning):' <<<"$report" && fail "the desktop entry has an error or a warning"
        path=$(sed -n 's/^Path=//p' "$desktop")
        [ -f "$out/root$path/Figures/Figure2.txt" ] ||
            fail "the entry's working directory '$path' holds no Figures/Figure2.txt"
    else
        fail "no desktop entry $desktop in the package"
    fi
    echo "== appstreamcli validate --no-net"
    if [ -f "$metainfo" ]; then
        report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) ||
            fail "appstreamcli validate failed"
        echo "$report"
        grep -qE '^[EW]: ' <<<"$report" && fail "the metadata has an error or a warning"
        grep -q "<release version=\"$version\"" "$metainfo" ||
            fail "the metadata has no release of the package's version $version"
    else
        fail "no metadata $metainfo in the package"
    fi
else
    echo "SKIP desktop entry and metadata: the viewer is not part of this build"
fi
exit $failed
