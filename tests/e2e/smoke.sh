#!/usr/bin/env bash
# Starts the real program in its own X server, waits for the composer window, checks its
# caption, ends it with Ctrl+Q and expects exit code 0.
set -u
program=$1
caption=$2 # the composer's
source "$(dirname "$0")/../support/xvfb.sh"
# Never the real user's settings.
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
start_xvfb

start_program "$program" "$(exact_title "$caption")"
if [ -z "$window" ]; then
    echo "FAIL: no window titled '$caption' appeared"
    kill $app 2>/dev/null
    exit 1
fi
title=$(xdotool getwindowname "$window")
echo "window $window: $title"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.3

# The preview under the code follows typing: what it shows, selected and copied, is what a
# contact sees. (Client spots under the menu bar: the nickname field, then the preview.)
xdotool mousemove --window "$window" 100 438 click 1
xdotool type --delay 20 '[b]Ali[/b] (L)'
sleep 0.3
xdotool mousemove --window "$window" 100 530 click 1
press_keys ctrl+a ctrl+c
sleep 0.3
seen=$(xclip -selection clipboard -o 2>/dev/null)
echo "preview shows: $seen"
quit_program || exit 1
echo "exit code $exit_code"
[ "$exit_code" -eq 0 ] && [ "$title" = "$caption" ] && [ "$seen" = "Ali (L)" ] && echo "1 passed, 0 failed" && exit 0
echo "0 passed, 1 failed"
exit 1
