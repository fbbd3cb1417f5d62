# Shared by the whole-process benchmarks (sourced, not run): the terrain
# they grid and the timing of whole processes.

# terrain N FILE: N points over 10 x 8 km in UTM coordinates (fixed seed):
# hills, ridges and soundings to a decimetre, CR LF.
terrain() {
    awk -v n="$1" 'BEGIN {
        srand(7)
        for (k = 0; k < n; ++k) {
            x = 10000 * rand(); y = 8000 * rand()
            z = 50 + 30 * sin(x / 1300) * cos(y / 900) + 12 * sin((x + y) / 500) + int(10 * rand()) / 10
            printf "%.2f %.2f %.2f\r\n", 500000 + x, 5400000 + y, z
        }
    }' > "$2"
}

# Wall seconds of one run of a command, its output discarded.
seconds() {
    local start stop
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1
    stop=$(date +%s.%N)
    echo "$stop - $start" | bc -l
}

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident megabytes of one run of a command.
peak_mb() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident/ { printf "%.0f", $6 / 1024 }'; }

# paired LABEL_A LABEL_B: the commands in the arrays A and B run in turn
# $runs times, each pair back to back so that a change of the machine's load
# hits both; prints the median seconds of each and of the ratios pair by pair.
paired() {
    local a b
    : > a.times; : > b.times; : > ratios
    for _ in $(seq "$runs"); do
        a=$(seconds "${A[@]}"); b=$(seconds "${B[@]}")
        echo "$a" >> a.times; echo "$b" >> b.times; echo "$a / $b" | bc -l >> ratios
    done
    printf '  %-34s %8.3f s\n  %-34s %8.3f s\n  ratio (median of %d pairs)         %8.3f\n' \
        "$1" "$(median < a.times)" "$2" "$(median < b.times)" "$runs" "$(median < ratios)"
}
