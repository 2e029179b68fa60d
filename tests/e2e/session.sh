#!/usr/bin/env bash
# The nickname outlives the program: pasted into the real program under X, it is there again
# after a hard kill two seconds after the program took it and after an ordinary exit, and a copy
# reaches both the clipboard and the selection that a middle click pastes.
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
printf 'before the copy' >"$scratch/other"

check() { # name, condition result
    if [ "$2" -eq 0 ]; then echo "PASS: $1"; passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}

start() {
    start_program "$program" "$(exact_title "$caption")"
    [ -n "$window" ] || { echo "FAIL: no window"; kill $app 2>/dev/null; exit 1; }
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
}

quit() { # Ctrl+Q, which ends the program as the user asked
    quit_program && [ "$exit_code" -eq 0 ]
    check "Ctrl+Q ends the program with status 0" $?
}

# Client-area spots under the menu bar: the nickname field and "Panoya Kopyala".
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
# Puts a file's text in a selection and waits until it is there: xclip takes the selection from
# the process it leaves behind, which on a busy machine can do so after the next click, and then
# wins over what the program took at that click.
select_text() { # selection, file
    xclip -selection "$1" -i "$2"
    for _ in $(seq 100); do
        xclip -selection "$1" -o 2>/dev/null | cmp -s - "$2" && return
        sleep 0.1
    done
}
paste_nickname() { # file
    select_text clipboard "$1"
    click_at 100 438
    press_keys ctrl+a ctrl+v
}
copied_nickname() { # writes the clipboard and the selection after "Panoya Kopyala"
    # Other text in both first, so that what is read afterwards was written by the copy.
    select_text clipboard "$scratch/other"
    select_text primary "$scratch/other"
    click_at 312 460
    # The success notice: the keyboard goes to it, Enter closes it.
    notice=$(program_window '^Quorvel v1\.2$' 10)
    if [ -n "$notice" ]; then
        xdotool windowfocus --sync "$notice" 2>/dev/null || true
        press_keys Return
        for _ in $(seq 50); do
            program_shows '^Quorvel v1\.2$' || break
            sleep 0.1
        done
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xclip -selection clipboard -o >"$scratch/clipboard" 2>/dev/null
    xclip -selection primary -o >"$scratch/primary" 2>/dev/null
}

# A mebibyte of mixed text, killed hard two seconds after the program has taken the paste. That
# can take seconds on a busy machine; keys are handled in order, so the about box that F1 opens
# after Ctrl+V shows that it has.
python3 - "$scratch/big" <<'PY'
import sys
piece = "Çağrı İĞÜŞÖç [b]ı[/b] 🇹🇷 👨‍👩‍👧 👍🏽 é ‰‹ \"q\" ; = # @x \\ % "
text = (piece * (1048576 // len(piece) + 1))[:1048576]
open(sys.argv[1], "w", encoding="utf-8").write(text)
PY
start
paste_nickname "$scratch/big"
press_keys F1
program_window '^Quorvel Hakk' 60 >/dev/null
sleep 2
kill -9 $app
wait $app 2>/dev/null
start
copied_nickname
cmp -s "$scratch/big" "$scratch/clipboard"; check "a 1 MiB nickname survives a hard kill" $?
cmp -s "$scratch/big" "$scratch/primary"; check "copy fills the selection too" $?
quit

# Every kind of character, kept over an ordinary exit.
printf '%s' 'Çağrı İzmir 🇹🇷 👨‍👩‍👧 👍🏽 é [c=#FF0000]x[/c]  ' >"$scratch/small"
start
paste_nickname "$scratch/small"
quit
start
copied_nickname
cmp -s "$scratch/small" "$scratch/clipboard"; check "every kind of character survives an exit" $?
quit

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
