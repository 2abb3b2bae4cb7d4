# Sourced by the real-window tests: the built program in an X server of its
# own, found, driven and closed as a user does it.
# A test sets `needs` (the tools it uses beside xvfb-run), then calls
# `enter_server "$@"` first thing: outside a server it runs the test again
# inside a new Xvfb, or skips (77) when a tool is missing.
caption='Rovor by Quillmoor - v1.0'
# Where the window's client area lies on the screen.
client_left=127
client_top=80

enter_server() {
    if [ "${ROVOR_IN_SERVER:-}" = 1 ]; then
        # Files of the test's own, gone when it ends.
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch"' EXIT
        return
    fi
    local tool
    for tool in xvfb-run "${needs[@]}"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed; scripts/install-deps installs it"
            exit 77
        fi
    done
    ROVOR_IN_SERVER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
}

pid=
window=
fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# start_program PROGRAM [ARGUMENT...]: starts it and waits for its window;
# what it writes to stderr goes to $scratch/errors.
start_program() {
    "$@" 2>"$scratch/errors" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${caption//./\\.}\$" | head -n 1)
    [ -n "$window" ] || fail "no window titled \"$caption\" appeared"
}

alive() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended while $*"
}

# close_program XPROBE: closes the window as a user does; the program must end with status 0.
close_program() {
    "$1" close "$window" || fail "could not ask the window to close"
    local _
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs 10 s after its window was closed"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "closed: the program ended with status 0"
}
