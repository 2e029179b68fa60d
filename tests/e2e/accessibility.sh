#!/usr/bin/env bash
# Read as a screen reader reads it: the real program under X, on its own session bus with the
# accessibility bus started in it, read over AT-SPI (pyatspi). The main window is a frame,
# "Panoya Kopyala" is there by name, an emoticon picture carries its description, and the
# preview's text is what the contact sees of a typed nickname.
set -u
program=$1
caption=$2 # the composer's
here=$(cd "$(dirname "$0")" && pwd)
# Its own session bus, whatever the caller runs in: nothing of another session is read.
if [ -z "${QUORVEL_OWN_SESSION_BUS:-}" ]; then
    exec env QUORVEL_OWN_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
fi
source "$here/../support/xvfb.sh"
start_xvfb
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
launcher=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -rf "$XDG_CONFIG_HOME"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
env -u QT_QPA_PLATFORM "$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name "$(exact_title "$caption")" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
# The nickname field, under the menu bar, as session.sh finds it.
xdotool mousemove --window "$window" 100 438 click 1
sleep 0.3
xdotool type --delay 20 '[b]Ali[/b] (L) :-)'

# Debian's own Python, where python3-pyatspi is installed.
/usr/bin/python3 - "$app" "$caption" <<'PYTHON'
import sys
import time

import pyatspi

pid = int(sys.argv[1])
caption = sys.argv[2]


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)


def application():
    for candidate in pyatspi.Registry.getDesktop(0):
        try:
            if candidate is not None and candidate.get_process_id() == pid:
                return candidate
        except Exception:
            pass
    return None


wanted = {
    "main window is a frame": lambda n: n.getRoleName() == "frame" and n.name == caption,
    "copy button": lambda n: n.getRoleName() == "push button" and n.name == "Panoya Kopyala",
    "emoticon description": lambda n: n.description == "kırmızı kalp",
    "preview text": lambda n: n.name == "Önizleme" and n.description == "Ali (L) :-)",
}
found = {}
for attempt in range(60):
    app = application()
    if app is not None:
        found = {}
        for node in walk(app):
            for what, matches in wanted.items():
                try:
                    if what not in found and matches(node):
                        found[what] = f"{node.getRoleName()} {node.name!r} {node.description!r}"
                except Exception:
                    pass
        if len(found) == len(wanted):
            break
    time.sleep(0.5)

failed = 0
for what in wanted:
    if what in found:
        print(f"PASS: {what}: {found[what]}")
    else:
        print(f"FAIL: {what}")
        failed += 1
if app is None:
    print("FAIL: the program never showed on the accessibility bus")
    failed += 1
sys.exit(1 if failed else 0)
PYTHON
status=$?
xdotool key --window "$window" --clearmodifiers ctrl+q 2>/dev/null
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
exit $status
