#!/usr/bin/env bash
# Gridding 2,000,000 points of terrain to a written 125 x 125 grid, as whole
# processes: tessoral-batch against GMT's nearneighbor with comparable
# settings (a search radius of Xpand's distance cutoff for these data, about
# 10.7 m, and eight sectors like Xpand's octants).  The two run in turn, each
# pair timed back to back so that a change of the machine's load hits both;
# the figures are the medians of the pairs.  Then tessoral-batch alone with
# 1, 2, 4, 8 and all threads (medians).  Needs scripts/install-deps --bench.
#
#   bench/compare_gmt_gridding.sh <build folder> [pairs] [points]
set -euo pipefail
# shellcheck source=bench/bench_common.sh
source "$(dirname "$0")/bench_common.sh"
build=$(cd "${1:?usage: bench/compare_gmt_gridding.sh <build folder> [pairs] [points]}" && pwd)
pairs="${2:-9}"
points="${3:-2000000}"
command -v gmt > /dev/null || { echo "gmt is not installed (scripts/install-deps --bench)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

terrain "$points" terrain.txt

tessoral=("$build/tessoral-batch" --quiet --metric terrain.txt --save-grid grid.grd)
nearneighbor=(gmt nearneighbor terrain.txt -R500000/510000/5400000/5408000 -I125+n/125+n -S11 -N8+m1 -Ggrid.nc)

"${tessoral[@]}" && "${nearneighbor[@]}"  # warm-up: the file in the page cache
runs=$pairs
A=("${tessoral[@]}")
B=("${nearneighbor[@]}")
paired "tessoral-batch --save-grid" "gmt nearneighbor"
echo "  (goal: ratio <= 0.15)"

all=$(nproc)
for threads in $(printf '%s\n' 1 2 4 8 "$all" | awk -v all="$all" '$1 <= all' | sort -nu); do
    : > threads.times
    for _ in $(seq "$pairs"); do seconds "${tessoral[@]}" --threads "$threads" >> threads.times; done
    printf 'tessoral-batch --threads %-3s %.3f s\n' "$threads" "$(median < threads.times)"
done
