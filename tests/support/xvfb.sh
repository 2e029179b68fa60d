# Sourced by scripts that need their own X server, and by those that drive the program in it.

# Starts Xvfb on a display number it picks itself (so it never lands on a server that is already
# there), exports DISPLAY and stops the server when the script exits.
start_xvfb() {
    local numberfile
    numberfile=$(mktemp)
    # A desktop's server outlives the programs on it. Left to itself, Xvfb starts afresh when its
    # last client leaves, which lets go of whatever a run left behind (a key held down) before
    # the next start, but only where no other client (a session bus started on demand, a
    # window manager) keeps the server going: a fault would then show in one setting alone.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numberfile" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null' EXIT
    for _ in $(seq 100); do
        [ -s "$numberfile" ] && break
        sleep 0.1
    done
    if [ ! -s "$numberfile" ]; then
        echo "FAIL: Xvfb did not start" >&2
        rm -f "$numberfile"
        exit 1
    fi
    export DISPLAY=":$(head -n 1 "$numberfile")"
    rm -f "$numberfile"
}

# Starts the program in the background (its process id in $app) and waits up to 20 seconds for
# its own visible window whose title matches the pattern ($window, empty when none came). The
# window is found by the process id it carries (_NET_WM_PID): a window id alone does not tell
# two runs apart, since the server hands a new client the ids of one that has gone.
# The pattern of exactly this title.
exact_title() { # title
    printf '^%s$' "${1//./\\.}"
}

start_program() { # program, title pattern
    env -u QT_QPA_PLATFORM "$1" &
    app=$!
    window=$(program_window "$2" 20)
}

# The program's own visible window whose title matches the pattern, waited for up to the
# given seconds; empty when none came.
program_window() { # title pattern, seconds
    timeout "$2" xdotool search --sync --all --onlyvisible --pid "$app" --name "$1" 2>/dev/null \
        | head -n 1
}

# Whether the program shows a window whose title matches the pattern, now. (Without --all,
# xdotool takes a window that has either the process id or the title.)
program_shows() { # title pattern
    xdotool search --all --onlyvisible --pid "$app" --name "$1" >/dev/null 2>&1
}

# Presses keys as a keyboard does (through the XTEST extension), into the focused window. Never
# with --window: xdotool then sends each event straight to that window once it has lost the
# focus, so the release of a key that closes it never reaches the server, and the key stays
# down and repeats into the next window that gets the focus.
press_keys() {
    xdotool key --clearmodifiers "$@"
}

# Ends the program with Ctrl+Q in its window, waits for it and keeps its exit status in
# $exit_code; says so, kills it and fails when it is still running ten seconds later.
quit_program() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    press_keys ctrl+q
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        echo "FAIL: Ctrl+Q did not end the program"
        kill "$app"
        wait "$app" 2>/dev/null
        exit_code=
        return 1
    fi
    wait "$app"
    exit_code=$?
}
