#include "gridgen/GRIDXTYP.h"

#include <new>

#include "shell/UTILITYS.h"

namespace {

constexpr const char* Module = "GRIDXTYP";

// Shell sort with the increments 1, 4, 13, 40, ... (h -> 3h + 1), the largest
// one the first with Count / 9 < h.  Every h-pass is an insertion sort of
// each chain i, i + h, i + 2h, ...: the entry taken aside moves back past
// every strictly greater key, so equal keys keep the order this procedure
// gives them.  `entries` is anything indexable by long that yields
// GridXType::Entry&; the result does not depend on how entries are addressed.
template <class Entries>
void ShellSort(Entries& entries, long count, GridXType::SortObserver observer) {
    long h = 1;
    int passes = 1;
    while (count / 9 >= h) {
        h = 3 * h + 1;
        ++passes;
    }
    int done = 0;
    while (h > 0) {
        for (long i = h; i < count; ++i) {
            // An entry not smaller than its predecessor in the chain stays
            // where it is (taking it aside and putting it back changes nothing).
            if (!(entries[i - h].NodeKey > entries[i].NodeKey)) continue;
            const GridXType::Entry aside = entries[i];
            const std::int32_t key = aside.NodeKey;
            long j = i;
            do {
                entries[j] = entries[j - h];
                j -= h;
            } while (j >= h && entries[j - h].NodeKey > key);
            entries[j] = aside;
        }
        h /= 3;
        if (observer != nullptr) observer(++done, passes);
    }
}

// The entries in place, block by block.
struct BlockEntries {
    GridXType::Entry* const* blocks;
    GridXType::Entry& operator[](long k) const {
        return blocks[k / GridXType::BlockSize][k % GridXType::BlockSize];
    }
};

}  // namespace

GridXType::GridXType(long size) : FindPoints{}, Size(0), Count(0), LastFound(-1) {
    if (size == 0) return;
    if (!((size > 0) && (size <= MaxEntries))) {
        DoAssert("(Size > 0)&& (Size <= (long)BlockSize*(long)MaxBlocks)", Module, __LINE__);
        if (size < 0) return;
    }
    Size = std::int32_t(size > MaxEntries ? MaxEntries : size);
    Allocate(Size);
}

GridXType::~GridXType() {
    for (Entry*& block : FindPoints) {
        delete[] block;
        block = nullptr;
    }
}

void GridXType::Allocate(long size) {
    long blocks = size / BlockSize + 1;
    if (blocks > MaxBlocks) blocks = MaxBlocks;
    for (long i = 0; i < blocks; ++i) {
        if (FindPoints[i] != nullptr) continue;
        FindPoints[i] = new (std::nothrow) Entry[BlockSize];
        if (FindPoints[i] == nullptr) DoAssert("FindPoints[i] != 0", Module, __LINE__);
    }
}

void GridXType::New(long size) {
    LastFound = -1;
    Count = 0;
    if (Size >= size) return;
    if (!((size > 0) && (size <= MaxEntries))) {
        DoAssert("(Size > 0) && (Size <= (long)MaxBlocks*(long)BlockSize)", Module, __LINE__);
        size = MaxEntries;
    }
    Size = std::int32_t(size);
    Allocate(size);
}

long GridXType::Capacity() const {
    long blocks = 0;
    while (blocks < MaxBlocks && FindPoints[blocks] != nullptr) ++blocks;
    return blocks * BlockSize;
}

int GridXType::BlocksAllocated() const {
    int blocks = 0;
    for (const Entry* block : FindPoints) blocks += block != nullptr;
    return blocks;
}

void GridXType::setnext(long point, int ix, int iy) {
    // An entry beyond the allocated blocks (a failed allocation, or more
    // entries than asked for) is dropped rather than written out of bounds.
    if (!(Count < MaxEntries && FindPoints[Count / BlockSize] != nullptr)) {
        DoAssert("FindPoints[Count / BlockSize] != 0", Module, __LINE__);
        return;
    }
    Entry& e = at(Count);
    e.NodeKey = std::int32_t(ix) * 10000 + std::int32_t(iy);
    e.Point = std::int32_t(point);
    ++Count;
}

void GridXType::Sort(SortObserver observer) {
    LastFound = -1;
    const long count = Count;
    if (count < 2) return;
    // The sort runs on one contiguous copy of the entries: the same
    // comparisons and moves as on the blocks, without a block lookup per
    // access.  Without memory for the copy it runs on the blocks.
    Entry* work = new (std::nothrow) Entry[std::size_t(count)];
    if (work == nullptr) {
        BlockEntries blocks{FindPoints};
        ShellSort(blocks, count, observer);
        return;
    }
    for (long b = 0, k = 0; k < count; ++b) {
        const long n = count - k < BlockSize ? count - k : BlockSize;
        for (long s = 0; s < n; ++s) work[k + s] = FindPoints[b][s];
        k += n;
    }
    ShellSort(work, count, observer);
    for (long b = 0, k = 0; k < count; ++b) {
        const long n = count - k < BlockSize ? count - k : BlockSize;
        for (long s = 0; s < n; ++s) FindPoints[b][s] = work[k + s];
        k += n;
    }
    delete[] work;
}

long GridXType::Search(int ix, int iy, int n) {
    const std::int32_t key = std::int32_t(ix) * 10000 + std::int32_t(iy);
    if (!(LastFound >= 0 && LastFound < Count && at(LastFound).NodeKey == key)) {
        LastFound = -1;
        if (Count == 0) return -1;
        long lo = -1;
        long hi = Count;
        long mid = 0;
        while (hi - lo > 1) {
            mid = lo + (hi - lo) / 2;
            const std::int32_t k = at(mid).NodeKey;
            if (k == key) break;
            if (k < key)
                lo = mid;
            else
                hi = mid;
        }
        if (at(mid).NodeKey != key) return -1;
        while (mid > 0 && at(mid - 1).NodeKey == key) --mid;
        LastFound = std::int32_t(mid);
    }
    const long k = long(LastFound) + n;
    if (n >= 0 && k < Count && at(k).NodeKey == key) return at(k).Point;
    return -1;
}
