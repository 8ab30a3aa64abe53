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

# The options named at the start of the lines that introduce them: the help's lines indented
# by two spaces, the page's tags in its OPTIONS section.
options_in() {
    awk -v indent="$1" '
        $0 ~ "^" indent "-" {
            for (i = 1; i <= NF; i++)
                if ($i ~ /^--?[A-Za-z][A-Za-z0-9-]*,?$/) { sub(/,$/, "", $i); print $i }
        }' | sort -u
}
help_options=$("$render" --help | options_in "  ") || fail "quadrel-render --help failed"
page_options=$(MANWIDTH=200 man -l "$out/root/usr/share/man/man1/quadrel-render.1.gz" |
    sed -n '/^OPTIONS/,/^[A-Z]/p' | options_in "       ")
echo "options in --help: $(echo $help_options)"
echo "options in the page: $(echo $page_options)"
[ -n "$help_options" ] || fail "found no option in quadrel-render --help"
if [ "$help_options" != "$page_options" ]; then
    fail "quadrel-render --help and its manual page list different options:"$'\n'"$(diff \
        <(echo "$help_options") <(echo "$page_options") | grep '^[<>]' |
        sed 's/^</  only in --help:/; s/^>/  only in the page:/')"
fi
exit $failed
