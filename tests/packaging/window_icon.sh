#!/usr/bin/env bash
# The installed viewer, started from the unpacked package under Xvfb, gives its window the
# packaged icon: Qt looks it up by the id in the hicolor theme of the package's share folder.
# Usage: window_icon.sh OUT_DIR APP_ID
set -uo pipefail
root=$(cd "$1/root" && pwd) id=$2
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$id.png" ] || { echo "FAIL: no icon in the package"; exit 1; }

work=$(mktemp -d)
xvfb_pid="" viewer_pid=""
cleanup() {
    [ -n "$viewer_pid" ] && kill "$viewer_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")

# On the X server, whatever platform the caller's environment names (a session may set
# offscreen for other programs), as a user's X session starts it.
(cd "$root/usr/share/quadrel" &&
    QT_QPA_PLATFORM=xcb XDG_DATA_DIRS=$root/usr/share:/usr/share exec "$root/usr/bin/quadrel") >"$work/viewer.log" 2>&1 &
viewer_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$viewer_pid" --name '^Quadrel$' | head -1)
[ -n "$window" ] || { cat "$work/viewer.log"; echo "FAIL: the window did not open"; exit 1; }

# The icon follows the first picture by a few milliseconds, so the window may show without it
# for a moment: read it again for about a second before judging.
icon=""
for _ in $(seq 20); do
    icon=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
    [[ "$icon" == *"Icon (48 x 48)"* ]] && break
    sleep 0.05
done
echo "window icon: $icon"
[[ "$icon" == *"Icon (48 x 48)"* ]] || { echo "FAIL: the window has no 48 x 48 icon"; exit 1; }
