#!/usr/bin/env bash
# The first opening of "Simge bul" beside that of "Hazır nickler", each in a fresh run of the
# program under one X server, the two taking turns at opening first: the median of both over
# the runs, and the median ratio.
# Usage: bench/finder_open.sh <build dir> [runs: 11 unless given]
set -euo pipefail
build=$1
runs=${2:-11}
source "$(dirname "$0")/../tests/support/xvfb.sh"
start_xvfb
results=$(for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 0 ]; then order=finder-first; else order=ready-first; fi
    "$build/bench/quorvel_finder_open" "$order"
done)
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "runs: $runs"
echo "Hazır nickler, first opening: $(cut -d' ' -f1 <<<"$results" | median) ms (median)"
echo "Simge bul, first opening:     $(cut -d' ' -f2 <<<"$results" | median) ms (median)"
echo "ratio:                        $(cut -d' ' -f3 <<<"$results" | median) (median of the runs' ratios)"
