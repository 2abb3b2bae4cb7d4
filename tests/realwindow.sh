#!/usr/bin/env bash
# The built program in a real X server, as a user runs it: a window with the
# program's caption appears, and closing it ends the program with status 0.
# usage: realwindow.sh PROGRAM XPROBE
set -uo pipefail
source "$(dirname "$0")/support/xsession.sh"
needs=(xdotool)
enter_server "$@"
program=$1
xprobe=$2
export QT_QPA_PLATFORM=xcb

start_program "$program"
title=$(xdotool getwindowname "$window")
[ "$title" = "$caption" ] || fail "the window's title is \"$title\""
echo "window $window titled \"$caption\""
# With no window manager there is no frame: the window's left edge is the
# client area's, and its top lies above the client area by the menu bar.
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q "Position: $client_left,[0-9]*" <<<"$geometry" || fail "the window is not at the left edge $client_left"

close_program "$xprobe"
