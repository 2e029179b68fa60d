#!/usr/bin/env bash
# Start-up time to the first window shown and peak memory, for Quorvel and for a bare Qt
# Widgets window, measured alike in one run on one X server. The two programs take turns
# (bare, Quorvel, bare, Quorvel ...), so that both meet the same load on a shared machine,
# and the ratio is the median of the ratios within each pair.
#
# A window counts as shown when the X server maps it. xev reports that the moment it happens;
# polling for the window instead would see it up to one poll late and keep a processor busy
# beside the program being timed.
# Usage: bench/startup.sh <build dir> [pairs: 20 unless given, at least 10]
set -euo pipefail
build=$1
runs=${2:-20}
if [ "$runs" -lt 10 ]; then
    echo "At least 10 pairs make a median worth reading." >&2
    exit 2
fi
source "$(dirname "$0")/../tests/support/xvfb.sh"
start_xvfb

events=$(mktemp -u)
mkfifo "$events"
stdbuf -oL xev -root -event substructure >"$events" 2>/dev/null &
xev_pid=$!
trap 'kill $xev_pid $xvfb_pid 2>/dev/null; rm -f "$events" /tmp/startup.$$' EXIT
exec 3<"$events"
sleep 0.5

# Prints "<milliseconds to window> <peak KiB>" for one start, or "failed" when no window of
# that title appeared (a busy X server may refuse a connection).
measure_once() {
    local program=$1 title=$2 start end="" line window="" pid
    while read -r -t 0.05 -u 3 line; do :; done # what earlier starts left
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o /tmp/startup.$$ "$program" 2>/dev/null &
    pid=$!
    while [ -z "$window" ] && read -r -t 20 -u 3 line; do
        case "$line" in
        MapNotify*) end=$(date +%s%N) ;;
        *"event "*", window "*", override"*)
            if [ -n "$end" ]; then
                window=${line#*, window }
                window=${window%%,*}
                [[ "$(xdotool getwindowname "$window" 2>/dev/null || true)" =~ $title ]] || {
                    window=""
                    end=""
                }
            fi
            ;;
        esac
    done
    if [ -z "$window" ]; then
        kill $pid 2>/dev/null || true
        wait $pid 2>/dev/null || true
        echo failed
        return
    fi
    # Whatever a program leaves for after its first frame counts towards its memory too.
    sleep 0.3
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep 0.1
    xdotool key ctrl+q 2>/dev/null || true
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    echo "$(awk -v ns=$((end - start)) 'BEGIN { printf "%.1f", ns / 1e6 }') $(tail -n 1 /tmp/startup.$$)"
}

measure() {
    local result
    for _ in 1 2 3 4 5; do
        result=$(measure_once "$@")
        [ "$result" != failed ] && break
    done
    echo "$result"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

bare=("$build/bench/quorvel_bare_window" '^Bare 1\.2$')
quorvel=("$build/quorvel" '^Quorvel 1\.2$')

# One pair unmeasured: the first start of each reads its files from disk.
measure "${bare[@]}" >/dev/null
measure "${quorvel[@]}" >/dev/null

bare_ms=() bare_kib=() quorvel_ms=() quorvel_kib=() ratios=()
for _ in $(seq "$runs"); do
    read -r ms kib < <(measure "${bare[@]}")
    bare_ms+=("$ms"); bare_kib+=("$kib")
    read -r ms kib < <(measure "${quorvel[@]}")
    quorvel_ms+=("$ms"); quorvel_kib+=("$kib")
    ratios+=("$(awk -v q="$ms" -v b="${bare_ms[-1]}" 'BEGIN { printf "%.3f", q / b }')")
done

echo "bare:    ${bare_ms[*]} ms"
echo "quorvel: ${quorvel_ms[*]} ms"
bare_median=$(printf '%s\n' "${bare_ms[@]}" | median)
quorvel_median=$(printf '%s\n' "${quorvel_ms[@]}" | median)
bare_memory=$(printf '%s\n' "${bare_kib[@]}" | median)
quorvel_memory=$(printf '%s\n' "${quorvel_kib[@]}" | median)
echo "bare: start-up ${bare_median} ms, peak memory ${bare_memory} KiB (median of $runs)"
echo "quorvel: start-up ${quorvel_median} ms, peak memory ${quorvel_memory} KiB (median of $runs)"
printf 'ratio: %s (median of %d alternating pairs), peak memory %+d KiB against bare\n' \
    "$(printf '%s\n' "${ratios[@]}" | median)" "$runs" "$(( ${quorvel_memory%.*} - ${bare_memory%.*} ))"
