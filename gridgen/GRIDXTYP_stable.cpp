// The point index's stable sort (large surveys): entries by key, those of
// one key in the order they were filed (the points' order), by counting the
// entries of each cell and placing them.  Being stable, it gives a tile of a
// grid the same order within each cell as the whole grid.  The entries are
// counted and placed in pieces on the worker threads, each piece with counts
// of its own, as many pieces as the counts' memory allows; any number of
// pieces gives the one arrangement.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "base/parallel.h"
#include "gridgen/GRIDXTYP.h"

namespace {
// Counts of all pieces together stay within this many per entry sorted.
constexpr std::size_t CountsPerEntry = 2;
}  // namespace

void GridXType::SortStable(int nx, int ny) {
    const long count = Count;
    if (count < 2) return;
    const auto byKey = [](const Entry& a, const Entry& b) { return a.NodeKey < b.NodeKey; };
    const std::size_t cells = std::size_t(nx > 0 ? nx : 0) * std::size_t(ny > 0 ? ny : 0);
    std::size_t pieces = std::size_t(WorkerThreads());
    pieces = std::max<std::size_t>(1, std::min(pieces, CountsPerEntry * std::size_t(count) / std::max<std::size_t>(cells, 1)));
    const ChunkedRange range{std::size_t(count), (std::size_t(count) + pieces - 1) / pieces};
    pieces = range.Chunks();
    std::vector<std::int32_t> first;  // piece p's next place for cell c at p * cells + c
    std::unique_ptr<Entry[]> sorted(new (std::nothrow) Entry[std::size_t(count)]);
    try {
        if (sorted) first.assign(pieces * cells, 0);
    } catch (const std::bad_alloc&) {
        sorted.reset();
    }
    if (!sorted) {
        std::stable_sort(Entries, Entries + count, byKey);
        return;
    }
    const auto cellOf = [ny](const Entry& e) {
        return std::size_t(e.NodeKey / 10000) * std::size_t(ny) + std::size_t(e.NodeKey % 10000);
    };
    ParallelFor(pieces, [&](std::size_t p) {
        std::int32_t* counts = first.data() + p * cells;
        for (std::size_t k = range.ChunkBegin(p); k < range.ChunkEnd(p); ++k) ++counts[cellOf(Entries[k])];
    });
    // Cell by cell, piece by piece: where each piece's entries of a cell begin.
    std::int32_t at = 0;
    for (std::size_t c = 0; c < cells; ++c)
        for (std::size_t p = 0; p < pieces; ++p) {
            std::int32_t& slot = first[p * cells + c];
            const std::int32_t n = slot;
            slot = at;
            at += n;
        }
    ParallelFor(pieces, [&](std::size_t p) {
        std::int32_t* next = first.data() + p * cells;
        for (std::size_t k = range.ChunkBegin(p); k < range.ChunkEnd(p); ++k)
            sorted[std::size_t(next[cellOf(Entries[k])]++)] = Entries[k];
    });
    const ChunkedRange copy{std::size_t(count), std::size_t(1) << 16};
    ParallelFor(copy.Chunks(), [&](std::size_t piece) {
        std::copy(sorted.get() + copy.ChunkBegin(piece), sorted.get() + copy.ChunkEnd(piece),
                  Entries + copy.ChunkBegin(piece));
    });
}
