# Shared by scripts/compare-generation and scripts/compare-outputs: builds the
# tessoral-batch of an older commit beside this tree's, and makes the data
# sets both compare on.  Sourced, not run.

work="build-compare"

# build_both OLD_COMMIT: the old tool in build-compare/old, this tree's in build/.
# Each old commit has a source and a build folder of its own (old is a link
# to the one in use): the archive's files carry the commit's times, so a
# build folder shared between commits would keep objects of another one.
build_both() {
    local commit
    commit=$(git rev-parse --verify "$1^{commit}")
    mkdir -p "$work"
    if [ ! -d "$work/src-$commit" ]; then
        mkdir -p "$work/src-$commit.part"
        git archive "$commit" | tar -x -C "$work/src-$commit.part"
        mv "$work/src-$commit.part" "$work/src-$commit"
    fi
    cmake -S "$work/src-$commit" -B "$work/old-$commit" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTESSORAL_BENCHMARKS=OFF >/dev/null
    cmake --build "$work/old-$commit" -j"$(nproc)" --target tessoral-batch >/dev/null
    if [ -d "$work/old" ] && [ ! -L "$work/old" ]; then rm -rf "$work/old"; fi
    ln -sfn "old-$commit" "$work/old"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSORAL_BENCHMARKS=OFF >/dev/null
    cmake --build build -j"$(nproc)" --target tessoral-batch >/dev/null
}

# same_file A B: both absent (a run that refused to write), or both there
# with the same bytes.
same_file() {
    if [ ! -e "$1" ] && [ ! -e "$2" ]; then return 0; fi
    cmp -s "$1" "$2"
}

# make_data LAYOUT SEED FILE POINTS: uniform, clustered (1 % of the area),
# identical positions, points on one line, survey tracks, clumps with
# duplicate soundings, or terrain (a smooth surface with hills).
make_data() {
    awk -v layout="$1" -v seed="$2" -v n="$4" 'BEGIN {
        srand(seed)
        for (k = 0; k < n; ++k) {
            if (layout == "uniform") { x = 10000 * rand(); y = 10000 * rand() }
            else if (layout == "cluster") {
                if (k < 2) { x = y = 10000 * k } else { x = 4000 + 1000 * rand(); y = 3000 + 1000 * rand() }
            } else if (layout == "identical") { x = y = 5000 }
            else if (layout == "line") { x = 10000 * rand(); y = 5000 }
            else if (layout == "tracks") { x = 10000 * (k % 1000) / 1000 + 0.3 * rand(); y = 50 * int(k / 1000) + 0.2 * rand() }
            else if (layout == "clumps") {
                c = int(rand() * 5); x = 2000 * c + 3 * rand(); y = 1500 * c + 3 * rand()
                if (rand() < 0.3) { x = int(x); y = int(y) }
            } else if (layout == "terrain") {
                x = 10000 * rand(); y = 8000 * rand()
                z = 50 + 30 * sin(x / 1300) * cos(y / 900) + 12 * sin((x + y) / 500) + int(10 * rand()) / 10
                printf "%.2f %.2f %.2f\r\n", 500000 + x, 5400000 + y, z
                continue
            }
            printf "%.2f %.2f %.2f\r\n", 500000 + x, 6000000 + y, 100 + 0.004 * x + 0.003 * y + int(10 * rand()) / 10
        }
    }' > "$3"
}

# make_dca METRIC_FILE FILE: the points as DCA records with identifiers and
# remarks (every seventh without any); a few records run over the kept rest.
make_dca() {
    awk '{ rest = (NR % 7 == 0) ? "" : ",ECHO," NR % 3
           if (NR % 101 == 0) rest = rest sprintf("%0120d", NR)
           printf "P%d,%s,%s,%s%s\r\n", NR, $1, $2, $3, rest }' "$1" > "$2"
}

# make_nos METRIC_FILE FILE: the points as NOS records, x and y taken as
# thousandths of a second of arc east of 123 degrees and north of 45.
make_nos() {
    awk 'function packed(base, v,    s, d, m) {
             s = base * 3600 + v / 1000; d = int(s / 3600); s -= d * 3600; m = int(s / 60); s -= m * 60
             return d * 1000000 + m * 10000 + int(s * 100) }
         { printf "%d %d %s\n", packed(45, $2 - 5400000), packed(123, $1 - 500000), $3 }' "$1" > "$2"
}
