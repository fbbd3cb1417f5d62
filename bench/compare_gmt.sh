#!/usr/bin/env bash
# The 2d map of a 125 x 125 grid with 100 levels as a PNG, as a whole
# process: tessoral-batch against GMT's grdcontour (Debian packages gmt and
# ghostscript: scripts/install-deps --bench).  Best of 5 runs each.
#
#   bench/compare_gmt.sh <build folder>
set -euo pipefail
build=$(cd "${1:?usage: bench/compare_gmt.sh <build folder>}" && pwd)
command -v gmt > /dev/null || { echo "gmt is not installed (scripts/install-deps --bench)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export GMT_END_SHOW=off  # a one-liner would open the picture in a viewer

"$build/bench/bench_paint" grid.grd > /dev/null  # the benchmark's terrain, in both formats
gmt xyz2grd grid.grd.xyz -R1000/2550/2000/3550 -I12.5 -Ggrid.nc
# The same 100 levels as the program spreads them: from 5 % of the range
# above the minimum, 0.9 x range / 100 apart.
read -r zmin zmax < <(gmt grdinfo -C grid.nc | awk '{print $6, $7}')
awk -v lo="$zmin" -v hi="$zmax" 'BEGIN { r = hi - lo; for (k = 0; k < 100; ++k) printf "%.6f C\n", lo + 0.05 * r + k * 0.009 * r }' > levels.txt

best() {
    local best=999 start stop elapsed
    for _ in 1 2 3 4 5; do
        start=$(date +%s.%N)
        "$@" > /dev/null 2>&1
        stop=$(date +%s.%N)
        elapsed=$(echo "$stop - $start" | bc -l)
        if (( $(echo "$elapsed < $best" | bc -l) )); then best=$elapsed; fi
    done
    echo "$best"
}

tessoral=$(best "$build/tessoral-batch" --load-grid grid.grd --no-generate --levels 100 --png map.png)
grdcontour=$(best gmt grdcontour grid.nc -JX16c -Clevels.txt -png gmtmap)
printf 'tessoral-batch --png  %.3f s\n' "$tessoral"
printf 'gmt grdcontour -png   %.3f s\n' "$grdcontour"
printf 'ratio                 %.2f (goal <= 0.2)\n' "$(echo "$tessoral / $grdcontour" | bc -l)"
