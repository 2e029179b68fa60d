#!/usr/bin/env bash
# "Farklı kopyala" in the real program under X: the submenu is reached by its access keys
# (Alt+D, F, F gives "Forum (BBCode)"), the converted nickname fills the clipboard and the
# selection, and after a restart Ctrl+Shift+C copies again in that form.
set -u
program=$1
caption=$2 # the composer's
source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
scratch=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$XDG_CONFIG_HOME" "$scratch"' EXIT
passed=0
failed=0
app=

check() { # name, condition result
    if [ "$2" -eq 0 ]; then echo "PASS: $1"; passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}

start() {
    start_program "$program" "$(exact_title "$caption")"
    [ -n "$window" ] || { echo "FAIL: no window"; kill $app 2>/dev/null; exit 1; }
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
}

# The success notice takes the keyboard; Enter closes it. Then the clipboard and selection.
close_notice_and_read() {
    notice=$(program_window '^Quorvel v1\.2$' 10)
    if [ -n "$notice" ]; then
        xdotool windowfocus --sync "$notice" 2>/dev/null || true
        press_keys Return
        for _ in $(seq 50); do program_shows '^Quorvel v1\.2$' || break; sleep 0.1; done
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xclip -selection clipboard -o >"$scratch/clipboard" 2>/dev/null
    xclip -selection primary -o >"$scratch/primary" 2>/dev/null
}

clear_clipboards() {
    echo -n old | xclip -selection clipboard -i
    echo -n old | xclip -selection primary -i
}

printf '%s' '[c=#FF0000]Ali[/c=#0000FF] (L)' >"$scratch/nickname"
printf '%s' '[color=#FF0000]A[/color][color=#7F0080]l[/color][color=#0000FF]i[/color] ❤️' >"$scratch/expected"

start
xclip -selection clipboard -i "$scratch/nickname"
xdotool mousemove --window "$window" 100 438 click 1
sleep 0.2
press_keys ctrl+a ctrl+v
sleep 0.3
clear_clipboards
press_keys alt+d
sleep 0.3
press_keys f
sleep 0.3
press_keys f
close_notice_and_read
cmp -s "$scratch/expected" "$scratch/clipboard"; check "Dosya → Farklı kopyala → Forum (BBCode) copies the BBCode" $?
cmp -s "$scratch/expected" "$scratch/primary"; check "the selection holds it too" $?
quit_program

start
clear_clipboards
xdotool mousemove --window "$window" 100 438 click 1
sleep 0.2
press_keys ctrl+shift+c
close_notice_and_read
cmp -s "$scratch/expected" "$scratch/clipboard"; check "after a restart Ctrl+Shift+C copies in the form chosen last" $?
quit_program

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
