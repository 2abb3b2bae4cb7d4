#!/usr/bin/env bash
# The built program in a real X server, as a user runs it: a window with the
# program's caption appears, and closing it ends the program with status 0.
# usage: realwindow.sh PROGRAM CLOSEWINDOW (it runs itself again inside Xvfb)
set -uo pipefail
caption='Rovor by Quillmoor - v1.0'

if [ "$1" != --in-server ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed; scripts/install-deps installs it"
            exit 77
        fi
    done
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --in-server "$@"
fi
program=$2
closer=$3
export QT_QPA_PLATFORM=xcb

"$program" &
pid=$!
fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    exit 1
}

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption//./\\.}\$" | head -n 1)
[ -n "$window" ] || fail "no window titled \"$caption\" appeared"
title=$(xdotool getwindowname "$window")
[ "$title" = "$caption" ] || fail "the window's title is \"$title\""
echo "window $window titled \"$caption\""
# With no window manager there is no frame: the window's left edge is the
# client area's, and its top lies above the client area by the menu bar.
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q 'Position: 127,[0-9]*' <<<"$geometry" || fail "the window is not at the left edge 127"

"$closer" "$window" || fail "could not ask the window to close"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs 10 s after its window was closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "closed: the program ended with status 0"
