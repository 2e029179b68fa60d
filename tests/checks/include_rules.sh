#!/usr/bin/env bash
# The folders depend one way only: dialogs hand their text over by signal, so nothing under
# src/sources or src/help reaches up into src/app or src/composer, the platform layer stands
# on Qt and the text engines alone, and the text engines are pure text: no other folder of
# ours, no widgets.
set -u
src=$1
failed=0
check() {
    local folder=$1 pattern=$2
    local found
    found=$(grep -rnE "^#include \"($pattern)/" "$src/$folder" || true)
    if [ -n "$found" ]; then
        echo "FAIL: $folder includes what it must not:"
        echo "$found"
        failed=1
    fi
}
check sources 'app|composer'
check help 'app|composer'
check platform 'app|composer|sources|help'
check text 'app|composer|sources|help|platform'
widgets=$(grep -rnE '^#include <(QtWidgets/)?(Q(Widget|Application|LineEdit|Label|PushButton|Menu|Action|Dialog|Painter|Pixmap|Font|Clipboard|GuiApplication)\b)' "$src/text" || true)
if [ -n "$widgets" ]; then
    echo "FAIL: text engines use the user interface:"
    echo "$widgets"
    failed=1
fi
if [ $failed -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $failed
