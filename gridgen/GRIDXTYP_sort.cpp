// The point index's Shell sort, on the worker threads, with the result of
// one thread entry for entry.
//
// The increments are 1, 4, 13, 40, ... (h -> 3h + 1), the largest one the
// first with Count / 9 < h.  Every h-pass is an insertion sort of each chain
// i, i + h, i + 2h, ...: the entry taken aside moves back past every strictly
// greater key, so each chain ends up sorted with its equal keys in the order
// they had before the pass (a stable sort of the chain).  The order the
// passes leave among equal keys is part of the result.
//
// A pass is cut into pieces that leave exactly that result:
// - By chains.  The chains of one pass never touch each other: a piece takes
//   the chains of a run of residues r0 ... r1 - 1 (their first positions) over
//   the whole array, row by row, row k being the positions kh ... kh + h - 1.
// - By rows, when a pass has too few chains.  After the passes of the gaps
//   g1 = 3h + 1 and g2 = 9h + 4 the array is g1- and g2-sorted, and since
//   every number from (g1 - 1)(g2 - 1) on is a sum of g1's and g2's, two
//   entries of one chain D = ceil((g1 - 1)(g2 - 1) / h) or more rows apart are
//   already in order: the stable sort moves no entry by D rows or more.  So
//   the rows are cut into segments of at least 2D rows, each segment's chains
//   are sorted on their own, and then only the D rows on either side of each
//   cut can still be out of order; sorting each of those windows (they do
//   not overlap) completes the stable sort of every chain.
#include <algorithm>
#include <vector>

#include "base/parallel.h"
#include "gridgen/GRIDXTYP.h"

namespace {

using Entry = GridXType::Entry;

constexpr long ParallelFrom = 1L << 14;  // entries; fewer are sorted on one thread
constexpr long SegmentEntries = 1L << 13;  // the least a segment holds
constexpr long ChainsPerPiece = 16;         // the least a piece by chains takes
constexpr long PiecesPerPass = 64;          // pieces by chains aimed at

// Entry i moved back along its chain past every strictly greater key, to no
// position below `floor` (the first position that may not move back).
inline void Insert(Entry* i, long h, const Entry* floor) {
    if (!(i[-h].NodeKey > i->NodeKey)) return;  // taken aside and put back: no change
    const Entry aside = *i;
    Entry* j = i;
    do {
        *j = j[-h];
        j -= h;
    } while (j >= floor && j[-h].NodeKey > aside.NodeKey);
    *j = aside;
}

// The h-pass over positions lo ... hi - 1 alone.
void SortRange(Entry* a, long lo, long hi, long h) {
    const Entry* const floor = a + lo + h;
    for (Entry* i = a + lo + h; i < a + hi; ++i) Insert(i, h, floor);
}

// The h-pass of the chains of residues r0 ... r1 - 1 over positions 0 ... count - 1.
void SortChains(Entry* a, long count, long h, long r0, long r1) {
    const Entry* const floor = a + h;
    for (long row = h; row < count; row += h) {
        Entry* const end = a + std::min(row + r1, count);
        for (Entry* i = a + row + r0; i < end; ++i) Insert(i, h, floor);
    }
}

// The pass by rows (see above); false when it would not cut the rows into
// enough segments to be worth it.
bool SortByRows(Entry* a, long count, long h, long g1, long g2) {
    const long rows = (count + h - 1) / h;
    const long d = long(((long long)(g1 - 1) * (g2 - 1) + h - 1) / h);
    const long segmentRows = std::max(2 * d, (SegmentEntries + h - 1) / h);
    const ChunkedRange segments{std::size_t(rows), std::size_t(segmentRows)};
    if (segments.Chunks() < 8) return false;
    const auto position = [&](std::size_t row) { return std::min(long(row) * h, count); };
    ParallelFor(segments.Chunks(), [&](std::size_t s) {
        SortRange(a, position(segments.ChunkBegin(s)), position(segments.ChunkEnd(s)), h);
    });
    ParallelFor(segments.Chunks() - 1, [&](std::size_t s) {
        const std::size_t cut = segments.ChunkBegin(s + 1);
        SortRange(a, position(cut - std::size_t(d)), position(cut + std::size_t(d)), h);
    });
    return true;
}

// The pass of gap gaps[at] (the gaps in increasing order): by rows where
// that is exact and worth it, else by chains where there are enough of them,
// else on this thread.
void SortPass(Entry* a, long count, const std::vector<long>& gaps, std::size_t at, bool parallel) {
    const long h = gaps[at];
    if (parallel && at + 2 < gaps.size() && SortByRows(a, count, h, gaps[at + 1], gaps[at + 2])) return;
    if (parallel && h >= 2 * ChainsPerPiece) {
        const ChunkedRange pieces{std::size_t(h), std::size_t(std::max(ChainsPerPiece, h / PiecesPerPass))};
        ParallelFor(pieces.Chunks(), [&](std::size_t piece) {
            SortChains(a, count, h, long(pieces.ChunkBegin(piece)), long(pieces.ChunkEnd(piece)));
        });
        return;
    }
    SortRange(a, 0, count, h);
}

}  // namespace

void GridXType::Sort(const PassObserver& observer) {
    LastFound = -1;
    if (Count < 2) return;
    const long count = Count;
    std::vector<long> gaps{1};
    while (count / 9 >= gaps.back()) gaps.push_back(3 * gaps.back() + 1);
    const bool parallel = count >= ParallelFrom && WorkerThreads() > 1;
    const long passes = long(gaps.size());
    for (long pass = 0; pass < passes; ++pass) {
        SortPass(Entries, count, gaps, std::size_t(passes - 1 - pass), parallel);
        if (observer) observer(pass + 1, passes);
    }
}
