/*
 * Stores pairs of node key and point in one array and finds a node's points by bisection. A
 * filling goes through New, then setnext or WriteArea with Written, then Sort; FirstOf and Search
 * rely on the key order that Sort leaves. Count bounds what is filled, Blocks what may be written,
 * and LastFound carries a position from one Search to the next.
 */
#include "gridgen/GRIDXTYP.h"

#include <new>

#include "base/UTILITYS.h"

namespace {

constexpr const char* Module = "GRIDXTYP";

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
    // A size of 7999 gives one block and 8000 gives two, so there is room beyond size until
    // MaxBlocks caps it.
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
    // Here size is above Size and so above 0, which leaves only a size over MaxEntries to fail
    // this check.
    if (!((size > 0) && (size <= MaxEntries))) {
        DoAssert("(Size > 0) && (Size <= (long)MaxBlocks*(long)BlockSize)", Module, __LINE__);
        size = MaxEntries;
    }
    Size = std::int32_t(size);
    Allocate(size);
}

GridXType::Entry* GridXType::WriteArea(long entries) {
    if (entries < 0 || long(Count) + entries > long(Blocks) * BlockSize) return nullptr;
    return Entries + Count;
}

// Takes entries unchecked: it must not exceed what WriteArea granted.
void GridXType::Written(long entries) { Count = std::int32_t(Count + entries); }

void GridXType::setnext(long point, int ix, int iy) {
    // An entry beyond the allocated blocks (a failed allocation, or more
    // entries than asked for) is dropped rather than written out of bounds.
    if (!(Count < long(Blocks) * BlockSize)) {
        if (!overflowReported) DoAssert("FindPoints[Count / BlockSize] != 0", Module, __LINE__);
        overflowReported = true;
        return;
    }
    Entries[Count] = {Key(ix, iy), std::int32_t(point)};
    ++Count;
}

long GridXType::FirstOf(int ix, int iy) const {
    const std::int32_t key = Key(ix, iy);
    if (Count == 0) return -1;
    long lo = -1;
    long hi = Count;
    long mid = 0;
    // Keys up to lo are smaller than the wanted one and keys from hi on are greater; lo = -1 and
    // hi = Count stand just outside the array.
    while (hi - lo > 1) {
        mid = lo + (hi - lo) / 2;
        const std::int32_t k = Entries[mid].NodeKey;
        if (k == key) break;
        if (k < key)
            lo = mid;
        else
            hi = mid;
    }
    // The loop may end without a match, or on any one of several equal keys, hence this test and
    // the walk back to the first.
    if (Entries[mid].NodeKey != key) return -1;
    while (mid > 0 && Entries[mid - 1].NodeKey == key) --mid;
    return mid;
}

long GridXType::Search(int ix, int iy, int n) {
    const std::int32_t key = Key(ix, iy);
    // Calls with n = 0, 1, 2 ... for one node bisect only once. With its entries at 7 and 8, n = 2
    // meets another key or the end and gives -1. As LastFound is written here, threads sharing an
    // index need FirstOf instead.
    if (!(LastFound >= 0 && LastFound < Count && Entries[LastFound].NodeKey == key)) {
        LastFound = std::int32_t(FirstOf(ix, iy));
        if (LastFound < 0) return -1;
    }
    const long k = long(LastFound) + n;
    if (n >= 0 && k < Count && Entries[k].NodeKey == key) return Entries[k].Point;
    return -1;
}
