// The point index's Shell sort, on the worker threads, with the result of
// one thread entry for entry.
//
// The increments are 1, 4, 13, 40, ... (h -> 3h + 1), the largest one the
// first with Count / 9 < h.  Every h-pass is an insertion sort of each chain
// i, i + h, i + 2h, ...: the entry taken aside moves back past every strictly
// greater key, so each chain ends up sorted with its equal keys in the order
// they had before the pass.  That is the chain's stable sort, the one
// arrangement that is sorted and keeps the order of equal keys; the order the
// passes leave among equal keys is part of the result.
//
// A pass is cut into pieces that leave exactly that arrangement:
// - By chains, when a pass has many.  The chains of one pass never touch
//   each other: a piece takes the chains of a run of residues r0 ... r1 - 1
//   (their first positions) over the whole array, row by row, row k being
//   the positions kh ... kh + h - 1.
// - By rows.  The rows are cut into segments and each segment's chains are
//   sorted on their own; then, around each cut, a window of rows on either
//   side of it.  Every sort of a run of positions keeps the order of equal
//   keys, so the chains end up stably sorted as soon as each is in order,
//   and only the pairs at the edges of the windows can still be out of
//   order: where one is, that cut's window is doubled until its edges are in
//   order (on the worker threads while the windows of two cuts cannot meet,
//   then cut after cut).  After the passes of the gaps g1 = 3h + 1 and g2 = 9h + 4 no
//   entry of a chain moves by D = ceil((g1 - 1)(g2 - 1) / h) rows or more
//   (every number from (g1 - 1)(g2 - 1) on is a sum of g1's and g2's, so
//   entries that far apart are in order already): a window of D rows is
//   always enough and needs no check.
#include <algorithm>
#include <new>
#include <vector>

#include "base/parallel.h"
#include "gridgen/GRIDXTYP.h"

namespace {

using Entry = GridXType::Entry;

constexpr long ParallelFrom = 1L << 14;    // entries; fewer are sorted on one thread
constexpr long SegmentEntries = 1L << 13;  // the least a segment holds
constexpr long DefaultWindowRows = 128;    // rows on either side of a cut, at first
long windowRows = DefaultWindowRows;
constexpr long ChainsFrom = 256;           // a pass of this many chains or more goes by chains
constexpr long ChainsPerPiece = 16;        // the least a piece by chains takes
constexpr long PiecesPerPass = 64;         // pieces by chains aimed at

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

// Whether every chain is in order across position p (between p - h and p).
bool InOrderAt(const Entry* a, long count, long h, long p) {
    if (p <= 0 || p >= count) return true;
    for (long i = std::max(p, h); i < std::min(p + h, count); ++i)
        if (a[i - h].NodeKey > a[i].NodeKey) return false;
    return true;
}

class RowPass {
public:
    RowPass(Entry* a, long count, long h, long window) : a(a), count(count), h(h), window(window) {
        const long rows = (count + h - 1) / h;
        segments = {std::size_t(rows), std::size_t(std::max(2 * window, (SegmentEntries + h - 1) / h))};
    }
    std::size_t Pieces() const { return segments.Chunks(); }

    // `checked`: whether the windows' edges must be checked (else they are
    // known to be wide enough).
    void Run(bool checked) {
        ParallelFor(segments.Chunks(), [&](std::size_t s) {
            SortRange(a, Position(segments.ChunkBegin(s)), Position(segments.ChunkEnd(s)), h);
        });
        ParallelFor(segments.Chunks() - 1, [&](std::size_t s) { SortWindow(Cut(s), window); });
        if (!checked) return;
        // The cuts whose window's edges are out of order, widened together
        // while their windows cannot meet; without memory for the list, and
        // after that, cut after cut.
        std::vector<std::size_t> open;
        long rows = window;
        try {
            for (std::size_t s = 0; s + 1 < segments.Chunks(); ++s)
                if (!EdgesInOrder(Cut(s), window)) open.push_back(s);
        } catch (const std::bad_alloc&) {
            open.clear();
        }
        for (; !open.empty() && 4 * rows <= long(segments.size); rows *= 2) {
            ParallelFor(open.size(), [&](std::size_t k) { SortWindow(Cut(open[k]), 2 * rows); });
            std::erase_if(open, [&](std::size_t s) { return EdgesInOrder(Cut(s), 2 * rows); });
        }
        for (std::size_t s = 0; s + 1 < segments.Chunks(); ++s) {
            for (long wider = rows; !EdgesInOrder(Cut(s), wider);) {
                wider *= 2;
                SortWindow(Cut(s), wider);
            }
        }
    }

private:
    bool EdgesInOrder(long cut, long rows) const {
        return InOrderAt(a, count, h, Position(cut, -rows)) && InOrderAt(a, count, h, Position(cut, rows));
    }
    long Cut(std::size_t s) const { return long(segments.ChunkBegin(s + 1)); }
    // The first position of row `row` + `offset`, within 0 ... count.
    long Position(long row, long offset = 0) const { return std::clamp((row + offset) * h, 0L, count); }
    void SortWindow(long cut, long rows) { SortRange(a, Position(cut, -rows), Position(cut, rows), h); }

    Entry* a;
    long count, h, window;
    ChunkedRange segments{0, 1};
};

// The increments, increasing, at most this many (a pass for every power of
// three up to the largest index).
constexpr std::size_t MaxGaps = 40;

// The pass of gap gaps[at] (the increments increasing, `gapCount` of them).
void SortPass(Entry* a, long count, const long* gaps, std::size_t gapCount, std::size_t at, bool parallel) {
    const long h = gaps[at];
    if (!parallel) {
        SortRange(a, 0, count, h);
        return;
    }
    // The window no entry can cross, when the two passes before are known.
    long bound = 0;
    if (at + 2 < gapCount) bound = long(((long long)(gaps[at + 1] - 1) * (gaps[at + 2] - 1) + h - 1) / h);
    const long window = bound > 0 ? std::min(bound, windowRows) : windowRows;
    RowPass byRows(a, count, h, window);
    const ChunkedRange byChains{std::size_t(h), std::size_t(std::max(ChainsPerPiece, h / PiecesPerPass))};
    if (h >= ChainsFrom && byChains.Chunks() > byRows.Pieces()) {
        ParallelFor(byChains.Chunks(), [&](std::size_t piece) {
            SortChains(a, count, h, long(byChains.ChunkBegin(piece)), long(byChains.ChunkEnd(piece)));
        });
    } else if (byRows.Pieces() >= 2) {
        byRows.Run(window < bound || bound == 0);
    } else {
        SortRange(a, 0, count, h);
    }
}

}  // namespace

void GridXType::SortWindowRows(long rows) { windowRows = rows > 0 ? rows : DefaultWindowRows; }

void GridXType::Sort(const PassObserver& observer) {
    LastFound = -1;
    if (Count < 2) return;
    const long count = Count;
    long gaps[MaxGaps] = {1};
    std::size_t gapCount = 1;
    while (count / 9 >= gaps[gapCount - 1] && gapCount < MaxGaps) {
        gaps[gapCount] = 3 * gaps[gapCount - 1] + 1;
        ++gapCount;
    }
    const bool parallel = count >= ParallelFrom && WorkerThreads() > 1;
    const long passes = long(gapCount);
    for (long pass = 0; pass < passes; ++pass) {
        SortPass(Entries, count, gaps, gapCount, std::size_t(passes - 1 - pass), parallel);
        if (observer) observer(pass + 1, passes);
    }
}
