# Sourced by scripts that need their own X server: starts Xvfb on a display number it picks
# itself (so it never lands on a server that is already there), exports DISPLAY and stops the
# server when the script exits.
start_xvfb() {
    local numberfile
    numberfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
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
