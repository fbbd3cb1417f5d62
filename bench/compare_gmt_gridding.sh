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
build=$(cd "${1:?usage: bench/compare_gmt_gridding.sh <build folder> [pairs] [points]}" && pwd)
pairs="${2:-9}"
points="${3:-2000000}"
command -v gmt > /dev/null || { echo "gmt is not installed (scripts/install-deps --bench)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Terrain over 10 x 8 km in map coordinates (fixed seed): hills, ridges and
# soundings to a decimetre.
awk -v n="$points" 'BEGIN {
    srand(7)
    for (k = 0; k < n; ++k) {
        x = 10000 * rand(); y = 8000 * rand()
        z = 50 + 30 * sin(x / 1300) * cos(y / 900) + 12 * sin((x + y) / 500) + int(10 * rand()) / 10
        printf "%.2f %.2f %.2f\r\n", 500000 + x, 5400000 + y, z
    }
}' > terrain.txt

tessoral=("$build/tessoral-batch" --quiet --metric terrain.txt --save-grid grid.grd)
nearneighbor=(gmt nearneighbor terrain.txt -R500000/510000/5400000/5408000 -I125+n/125+n -S11 -N8+m1 -Ggrid.nc)

seconds() {
    local start stop
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1
    stop=$(date +%s.%N)
    echo "$stop - $start" | bc -l
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

"${tessoral[@]}" && "${nearneighbor[@]}"  # warm-up: the file in the page cache
: > tessoral.times
: > gmt.times
: > ratios
for _ in $(seq "$pairs"); do
    a=$(seconds "${tessoral[@]}")
    b=$(seconds "${nearneighbor[@]}")
    echo "$a" >> tessoral.times
    echo "$b" >> gmt.times
    echo "$a / $b" | bc -l >> ratios
done
printf 'tessoral-batch --save-grid   %.3f s\n' "$(median < tessoral.times)"
printf 'gmt nearneighbor             %.3f s\n' "$(median < gmt.times)"
printf 'ratio (median of %d pairs)   %.3f (goal <= 0.15)\n' "$pairs" "$(median < ratios)"

all=$(nproc)
for threads in $(printf '%s\n' 1 2 4 8 "$all" | awk -v all="$all" '$1 <= all' | sort -nu); do
    : > threads.times
    for _ in $(seq "$pairs"); do seconds "${tessoral[@]}" --threads "$threads" >> threads.times; done
    printf 'tessoral-batch --threads %-3s %.3f s\n' "$threads" "$(median < threads.times)"
done
