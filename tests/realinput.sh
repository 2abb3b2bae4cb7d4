#!/usr/bin/env bash
# The built program in a real X server under a window manager, as a user
# meets it: pastes with nothing to paste, with text in lines, with only a
# picture and with 1 MB of text, in a meaning box and a name box; a drag of
# lines from a meaning box onto a name box; a paragraph separator pasted and
# emoji typed into a full name box; then Qt's own command-line options,
# which must not reach the window.
# usage: realinput.sh PROGRAM XPROBE
set -uo pipefail
source "$(dirname "$0")/support/xsession.sh"
needs=(xdotool xclip openbox)
enter_server "$@"
program=$1
xprobe=$2
export QT_QPA_PLATFORM=xcb
# xdotool types and bash compares text beyond ASCII in UTF-8.
export LC_ALL=C.UTF-8
# The most a text box takes in from the user, in UTF-16 units.
limit=8191

openbox >/dev/null 2>&1 &
"$xprobe" wm || fail "openbox did not start"

# The middles of Cdescript(0) and Cname(1) on the screen, and a point on
# the meaning box's first line of text.
meaning=($((client_left + 16 + 76)) $((client_top + 296 + 76)))
name=($((client_left + 192 + 84)) $((client_top + 64 + 9)))
meaning_text=($((client_left + 16 + 20)) $((client_top + 296 + 8)))

# box_shows X Y EXPECTED: the box at (X, Y), copied whole to the clipboard,
# holds EXPECTED. The copy travels through the program, so reading it back
# also shows that the program has handled every earlier key and click.
box_shows() {
    local x=$1 y=$2 expected=$3 copied= try
    for try in $(seq 100); do
        # Copied again each second, in case a click came while the program
        # was still busy with an earlier event, a drop for one.
        ((try % 10 == 1)) && xdotool mousemove "$x" "$y" click 1 key ctrl+a ctrl+c
        alive "copying the box at ($x, $y)"
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = "$expected" ] && return
        sleep 0.1
    done
    fail "the box at ($x, $y) holds \"${copied:0:60}\" (${#copied} characters), not \"${expected:0:60}\" (${#expected})"
}

start_program "$program"
echo "window $window under openbox"

# 1. Nothing to paste: a fresh server has no clipboard and no selection.
xclip -o -selection clipboard >/dev/null 2>&1 && fail "the clipboard is not empty at the start"
xclip -o -selection primary >/dev/null 2>&1 && fail "the selection is not empty at the start"
for box in meaning name; do
    declare -n at=$box
    xdotool mousemove "${at[0]}" "${at[1]}" click 2
    alive "pasting nothing with a middle click in the $box box"
    xdotool click 1 key ctrl+v shift+Insert type alive
    alive "pasting nothing with Ctrl+V and Shift+Insert in the $box box"
    unset -n at
done
# Only now, for copying fills the clipboard and the selection.
box_shows "${meaning[@]}" alive
box_shows "${name[@]}" alive
echo "pastes with nothing to paste: the program goes on, the boxes take nothing"

# 2. Text in lines: a name box takes the first line, a meaning box all of them.
printf 'first line\nsecond line' | xclip -selection clipboard
xdotool mousemove "${name[@]}" click 1 key ctrl+a ctrl+v
box_shows "${name[@]}" 'first line'
printf 'first line\nsecond line' | xclip -selection clipboard
xdotool mousemove "${meaning[@]}" click 1 key ctrl+a ctrl+v
box_shows "${meaning[@]}" $'first line\nsecond line'
echo "text in lines: the name box took the first line, the meaning box both"

# 3. Both lines dragged onto the emptied name box: it takes the first line,
# and the meaning box keeps both, for the drop became a copy.
xdotool mousemove "${name[@]}" click 1 key ctrl+a BackSpace
xdotool mousemove "${meaning_text[@]}" click 1 key ctrl+a
sleep 0.6 # so that the press is no double click
xdotool mousedown 1
for step in $(seq 1 20); do
    xdotool mousemove $((meaning_text[0] + step * (name[0] - meaning_text[0]) / 20)) \
        $((meaning_text[1] + step * (name[1] - meaning_text[1]) / 20))
    sleep 0.05
done
sleep 0.2
xdotool mouseup 1
box_shows "${name[@]}" 'first line'
box_shows "${meaning[@]}" $'first line\nsecond line'
echo "lines dragged onto a name box: it took the first, the meaning box kept both"

# 4. Only a picture: nothing comes in.
printf '\x89PNG\r\n\x1a\n' | xclip -selection clipboard -t image/png
xdotool mousemove "${name[@]}" click 1 key End ctrl+v
box_shows "${name[@]}" 'first line'
echo "a picture alone: nothing came in"

# 5. 1 MB without a line break: the box takes up to its limit, and typing
# past the limit puts in nothing.
head -c 1000000 /dev/zero | tr '\0' x | xclip -selection clipboard
xdotool mousemove "${meaning[@]}" click 1 key ctrl+a ctrl+v type more
box_shows "${meaning[@]}" "$(head -c $limit /dev/zero | tr '\0' x)"
echo "1 MB of text: the meaning box took its $limit units"

# 6. A paragraph separator pasted into a name box ends what it takes.
printf 'one\xe2\x80\xa9two' | xclip -selection clipboard
xdotool mousemove "${name[@]}" click 1 key ctrl+a ctrl+v
box_shows "${name[@]}" one
echo "a paragraph separator pasted: the name box took the line before it"

# 7. Emoji, a joiner and a private-use character typed into a full name box
# put in nothing.
head -c 40000 /dev/zero | tr '\0' a | xclip -selection clipboard
xdotool mousemove "${name[@]}" click 1 key ctrl+a ctrl+v
xdotool type "$(printf '\xf0\x9f\x94\xae\xf0\x9f\x94\xae\xe2\x80\x8d\xee\x80\x80')"
box_shows "${name[@]}" "$(head -c $limit /dev/zero | tr '\0' a)"
echo "emoji typed into a full name box: it kept its $limit units"

close_program "$xprobe"

# 8. Qt's own options, which would restyle, move and mirror the window.
style=$scratch/recolour.qss
echo '* { background: rgb(255, 0, 255); }' >"$style"
start_program "$program" -stylesheet "$style" -qwindowgeometry 300x200+500+400 -reverse
grep -q 'takes no arguments' "$scratch/errors" || fail "the program did not say it ignores its arguments"
for corner in "$((client_left + 1)) $((client_top + 1))" "$((client_left + 551)) $((client_top + 449))"; do
    for _ in $(seq 100); do
        colour=$("$xprobe" pixel $corner)
        [ "$colour" = "0 192 0" ] && break
        sleep 0.1
    done
    [ "$colour" = "0 192 0" ] || fail "the client area's corner at ($corner) is \"$colour\", not the window's green"
done
echo "started with -stylesheet, -qwindowgeometry and -reverse: the window is green and in its place"
close_program "$xprobe"
