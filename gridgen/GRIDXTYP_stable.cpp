// The point index's stable sort (large surveys): entries by key, those of
// one key in the order they were filed (the points' order), by counting the
// entries of each cell and placing them.  Being stable, it gives a tile of a
// grid the same order within each cell as the whole grid.
#include <algorithm>
#include <new>
#include <vector>

#include "gridgen/GRIDXTYP.h"

void GridXType::SortStable(int nx, int ny) {
    const long count = Count;
    if (count < 2) return;
    const auto byKey = [](const Entry& a, const Entry& b) { return a.NodeKey < b.NodeKey; };
    const std::size_t cells = std::size_t(nx > 0 ? nx : 0) * std::size_t(ny > 0 ? ny : 0);
    std::vector<std::int32_t> first;
    std::unique_ptr<Entry[]> sorted(new (std::nothrow) Entry[std::size_t(count)]);
    try {
        if (sorted) first.assign(cells + 1, 0);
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
    for (long k = 0; k < count; ++k) ++first[cellOf(Entries[k]) + 1];
    for (std::size_t c = 0; c < cells; ++c) first[c + 1] += first[c];
    for (long k = 0; k < count; ++k) sorted[std::size_t(first[cellOf(Entries[k])]++)] = Entries[k];
    std::copy(sorted.get(), sorted.get() + count, Entries);
}
