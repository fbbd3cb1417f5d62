#!/usr/bin/env bash
# Large surveys as whole processes (needs scripts/install-deps --bench):
#   1. 10,000,000 points of terrain to a 2,000 x 2,000 grid written as a
#      GeoTIFF on all cores, against GMT's nearneighbor on the same grid with
#      comparable settings (a search radius of Xpand's distance cutoff for
#      these data, about 4.8 m, and eight sectors like Xpand's octants), in
#      pairs; peak memory per point and per node;
#   2. 2,000,000 points to a 125 x 125 grid, --large against the default mode;
#   3. the tile plan (with each tile's points) plus 16 tiles through GNU
#      parallel on this machine's cores against the single large-mode run.
# Each figure is the median of the runs (wall seconds); memory is the peak
# resident size that /usr/bin/time -v reports.
#
#   bench/large_survey.sh <build folder> [runs]
set -euo pipefail
# shellcheck source=bench/bench_common.sh
source "$(dirname "$0")/bench_common.sh"
build=$(cd "${1:?usage: bench/large_survey.sh <build folder> [runs]}" && pwd)
runs="${2:-5}"
tool="$build/tessoral-batch"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

terrain 10000000 ten.txt
lines=(--grid-lines 2000,500000,5.0025,2000,5400000,4.002)
echo "1. 10,000,000 points to 2,000 x 2,000 nodes, all $(nproc) cores"
A=("$tool" --large --quiet --metric ten.txt "${lines[@]}" --geotiff whole.tif)
B=(gmt nearneighbor ten.txt -R500000/510000/5400000/5408000 -I2000+n/2000+n -S4.8 -N8+m1 -Ggrid.nc)
paired "tessoral-batch --large" "gmt nearneighbor"
whole=$(peak_mb "${A[@]}")
points_only=$(peak_mb "$tool" --large --quiet --metric ten.txt --grid-lines 125,500000,80,100,5400000,80 --xyz small.xyz)
empty=$(peak_mb "$tool" --quiet --test-data --xyz test.xyz)
terrain 1000000 one.txt
nodes_only=$(peak_mb "$tool" --large --quiet --metric one.txt "${lines[@]}" --geotiff one.tif)
one_small=$(peak_mb "$tool" --large --quiet --metric one.txt --grid-lines 125,500000,80,100,5400000,80 --xyz one.xyz)
per_point=$(echo "($points_only - $one_small) * 1048576 / 9000000" | bc -l)
per_node=$(echo "($nodes_only - $one_small) * 1048576 / (4000000 - 12500)" | bc -l)
printf '  peak %d MB; points alone %.1f bytes each, nodes %.1f bytes each, constant %d MB\n' \
    "$whole" "$per_point" "$per_node" "$empty"
printf '  budget 48 B/point + 16 B/node + constant: %.0f MB\n' \
    "$(echo "(48 * 10000000 + 16 * 4000000) / 1048576 + $empty" | bc -l)"

echo "2. 2,000,000 points to 125 x 125 nodes, --large against the default mode"
head -n 2000000 ten.txt > two.txt
square=(--grid-lines 125,500000,80.645,125,5400000,64.516)
A=("$tool" --large --quiet --metric two.txt "${square[@]}" --save-grid large.grd)
B=("$tool" --quiet --metric two.txt "${square[@]}" --save-grid default.grd)
paired "tessoral-batch --large" "tessoral-batch"

echo "3. the plan and 16 tiles through GNU parallel against one large run"
plan_and_tiles() {
    "$tool" --large --quiet --metric ten.txt "${lines[@]}" --tiles 4,4 --tile-plan plan.json &&
        parallel --will-cite -j16 "$tool --large --quiet --threads 1 --tiles 4,4 \
            --tile {1},{2} --tile-plan plan.json --geotiff tile_{1}_{2}.tif" ::: 0 1 2 3 ::: 0 1 2 3
}
export -f plan_and_tiles
export tool
A=(bash -c "$(declare -f plan_and_tiles); lines=(${lines[*]}); plan_and_tiles")
B=("$tool" --large --quiet --metric ten.txt "${lines[@]}" --geotiff whole.tif)
paired "plan + 16 tiles (GNU parallel)" "one run"
