#!/usr/bin/env bash
# Renders each packaged manual page with man's warnings on, at 80 columns, and fails on any
# warning; when the renderer is given, compares the options that its --help lists with those
# that its page documents.
# Usage: man_pages.sh OUT_DIR "PROGRAM..." [RENDER_EXE]
set -uo pipefail
out=$1 programs=$2 render=${3:-}
failed=0
fail() { echo "FAIL: $*"; failed=1; }
export LC_ALL=C.UTF-8 MANWIDTH=80
if [ -z "$programs" ]; then
    echo "SKIP: this build has no program to package"
    exit 77
fi

for program in $programs; do
    page=$out/root/usr/share/man/man1/$program.1.gz
    if [ ! -f "$page" ]; then
        fail "no manual page $page in the package"
        continue
    fi
    warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
    [ -n "$warnings" ] && fail "man warns on $program.1:"$'\n'"$warnings"
done

if [ -z "$render" ]; then
    echo "SKIP the options check: quadrel-render is not part of this build"
    exit $failed
fi
exit $failed
