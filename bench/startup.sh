#!/usr/bin/env bash
# Start-up time to the first window shown and peak memory, for Quorvel and for a bare Qt
# Widgets window, measured alike in one run on one X server.
# Usage: bench/startup.sh <build dir> [runs]
set -euo pipefail
build=$1
runs=${2:-10}
source "$(dirname "$0")/../tests/support/xvfb.sh"
start_xvfb

# Prints "<milliseconds to window> <peak KiB>" for one start.
measure() {
    local program=$1 title=$2 start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o /tmp/startup.$$ "$program" 2>/dev/null &
    local pid=$!
    local window="" tries=0
    until [ -n "$window" ] || [ $tries -ge 2000 ]; do
        window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] || sleep 0.005
        tries=$((tries + 1))
    done
    end=$(date +%s%N)
    sleep 0.3
    xdotool windowfocus "$window" 2>/dev/null || true; sleep 0.1
    xdotool key ctrl+q 2>/dev/null || true
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $(tail -n 1 /tmp/startup.$$)"
}

report() {
    local name=$1 program=$2 title=$3
    local times=() mems=()
    for _ in $(seq "$runs"); do
        read -r ms kib < <(measure "$program" "$title")
        times+=("$ms"); mems+=("$kib")
    done
    local median_ms median_kib
    median_ms=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
    median_kib=$(printf '%s\n' "${mems[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
    echo "$name: start-up ${median_ms} ms, peak memory ${median_kib} KiB (median of $runs)"
}

report bare "$build/bench/quorvel_bare_window" '^Bare 1\.2$'
report quorvel "$build/quorvel" '^Quorvel 1\.2$'
