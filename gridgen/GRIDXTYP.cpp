#include "gridgen/GRIDXTYP.h"

#include <new>

#include "base/UTILITYS.h"

namespace {

constexpr const char* Module = "GRIDXTYP";

// Shell sort with the increments 1, 4, 13, 40, ... (h -> 3h + 1), the largest
// one the first with Count / 9 < h.  Every h-pass is an insertion sort of
// each chain i, i + h, i + 2h, ...: the entry taken aside moves back past
// every strictly greater key, so equal keys keep the order this procedure
// gives them.
void ShellSort(GridXType::Entry* entries, long count, const GridXType::PassObserver& observer) {
    long h = 1;
    int passes = 1;
    while (count / 9 >= h) {
        h = 3 * h + 1;
        ++passes;
    }
    int done = 0;
    GridXType::Entry* const end = entries + count;
    while (h > 0) {
        GridXType::Entry* const first = entries + h;  // the first entry with a predecessor
        for (GridXType::Entry* i = first; i < end; ++i) {
            // An entry not smaller than its predecessor in the chain stays
            // where it is (taking it aside and putting it back changes nothing).
            if (!(i[-h].NodeKey > i->NodeKey)) continue;
            const GridXType::Entry aside = *i;
            GridXType::Entry* j = i;
            do {
                *j = j[-h];
                j -= h;
            } while (j >= first && j[-h].NodeKey > aside.NodeKey);
            *j = aside;
        }
        h /= 3;
        if (observer) observer(++done, passes);
    }
}

}  // namespace

GridXType::GridXType(long size) : FindPoints{}, Entries(nullptr), Blocks(0), Size(0), Count(0), LastFound(-1) {
    if (size == 0) return;
    if (!((size > 0) && (size <= MaxEntries))) {
        DoAssert("(Size > 0)&& (Size <= (long)BlockSize*(long)MaxBlocks)", Module, __LINE__);
        if (size < 0) return;
    }
    Size = std::int32_t(size > MaxEntries ? MaxEntries : size);
    Allocate(Size);
}

GridXType::~GridXType() { delete[] Entries; }

// Grows the storage to Size / BlockSize + 1 blocks (at most MaxBlocks).  The
// index is empty whenever it grows, so nothing is carried over.
void GridXType::Allocate(long size) {
    long blocks = size / BlockSize + 1;
    if (blocks > MaxBlocks) blocks = MaxBlocks;
    if (blocks <= Blocks) return;
    Entry* grown = new (std::nothrow) Entry[std::size_t(blocks * BlockSize)];
    if (grown == nullptr) {
        DoAssert("FindPoints[i] != 0", Module, __LINE__);
        return;  // the capacity stays as it was
    }
    delete[] Entries;
    Entries = grown;
    Blocks = std::int32_t(blocks);
    for (long b = 0; b < MaxBlocks; ++b) FindPoints[b] = b < blocks ? Entries + b * BlockSize : nullptr;
}

void GridXType::New(long size) {
    LastFound = -1;
    Count = 0;
    overflowReported = false;
    if (Size >= size) return;
    if (!((size > 0) && (size <= MaxEntries))) {
        DoAssert("(Size > 0) && (Size <= (long)MaxBlocks*(long)BlockSize)", Module, __LINE__);
        size = MaxEntries;
    }
    Size = std::int32_t(size);
    Allocate(size);
}

void GridXType::setnext(long point, int ix, int iy) {
    // An entry beyond the allocated blocks (a failed allocation, or more
    // entries than asked for) is dropped rather than written out of bounds.
    if (!(Count < long(Blocks) * BlockSize)) {
        if (!overflowReported) DoAssert("FindPoints[Count / BlockSize] != 0", Module, __LINE__);
        overflowReported = true;
        return;
    }
    Entry& e = Entries[Count];
    e.NodeKey = std::int32_t(ix) * 10000 + std::int32_t(iy);
    e.Point = std::int32_t(point);
    ++Count;
}

void GridXType::Sort(const PassObserver& observer) {
    LastFound = -1;
    if (Count >= 2) ShellSort(Entries, Count, observer);
}

long GridXType::FirstOf(int ix, int iy) const {
    const std::int32_t key = std::int32_t(ix) * 10000 + std::int32_t(iy);
    if (Count == 0) return -1;
    long lo = -1;
    long hi = Count;
    long mid = 0;
    while (hi - lo > 1) {
        mid = lo + (hi - lo) / 2;
        const std::int32_t k = Entries[mid].NodeKey;
        if (k == key) break;
        if (k < key)
            lo = mid;
        else
            hi = mid;
    }
    if (Entries[mid].NodeKey != key) return -1;
    while (mid > 0 && Entries[mid - 1].NodeKey == key) --mid;
    return mid;
}

long GridXType::Search(int ix, int iy, int n) {
    const std::int32_t key = std::int32_t(ix) * 10000 + std::int32_t(iy);
    if (!(LastFound >= 0 && LastFound < Count && Entries[LastFound].NodeKey == key)) {
        LastFound = std::int32_t(FirstOf(ix, iy));
        if (LastFound < 0) return -1;
    }
    const long k = long(LastFound) + n;
    if (n >= 0 && k < Count && Entries[k].NodeKey == key) return Entries[k].Point;
    return -1;
}
