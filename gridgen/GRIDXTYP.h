// GridXType: the point index of grid generation.
//
// Every usable data point is filed under the grid node nearest to it as an
// entry (NodeKey, point) with NodeKey = ix * 10000 + iy; after Sort the
// entries run by key, x index first, so the points of one node are listed by
// one binary search (Search).  Capacity grows in blocks of BlockSize entries
// (64,000 bytes), up to MaxBlocks, and never shrinks, so one index serves
// every generation of a run.  The blocks are consecutive pieces of one
// allocation: entry k is block k / BlockSize, slot k mod BlockSize, and also
// simply entry k of the whole, which lets the sort and the search run on one
// array without a block lookup per access.
#pragma once

#include <cstdint>
#include <functional>

class GridXType {
public:
    static constexpr long BlockSize = 8000;
    static constexpr long MaxBlocks = 300;
    static constexpr long MaxEntries = BlockSize * MaxBlocks;

    struct Entry {
        std::int32_t NodeKey;  // ix * 10000 + iy of the nearest node
        std::int32_t Point;    // index of the point in the point store
    };

    explicit GridXType(long Size);
    ~GridXType();
    GridXType(const GridXType&) = delete;
    GridXType& operator=(const GridXType&) = delete;

    // Empties the index; grows (never shrinks) its capacity to Size entries.
    void New(long Size);
    static std::int32_t Key(int ix, int iy) { return std::int32_t(ix) * 10000 + std::int32_t(iy); }

    // Appends (ix * 10000 + iy, point).
    void setnext(long point, int ix, int iy);
    // Room for `entries` more entries, written in place (from several threads
    // if need be) and then counted with Written: entries count() ...
    // count() + entries - 1.  Null when the blocks allocated hold fewer; the
    // caller then appends with setnext, which reports what it drops.
    Entry* WriteArea(long entries);
    void Written(long entries);
    // Sorts the entries by key (a Shell sort; the order it leaves among equal
    // keys is part of the result, the same on any number of threads);
    // `observer`, when given, is told the passes done of all passes after
    // each one.
    using PassObserver = std::function<void(long long done, long long total)>;
    void Sort(const PassObserver& observer = {});
    // The rows on either side of a cut that a pass by rows sorts at first
    // (gridgen/GRIDXTYP_sort.cpp); tests make it small to make the sort widen
    // its windows; 0 restores the default.  Any value gives the same result.
    static void SortWindowRows(long rows);
    // The point index of the n-th (from 0) point filed under (ix, iy), or -1.
    long Search(int ix, int iy, int n);
    // The position of the first entry filed under (ix, iy), or -1; changes nothing.
    long FirstOf(int ix, int iy) const;

    long count() const { return Count; }
    // Number of blocks allocated so far.
    int BlocksAllocated() const { return Blocks; }
    // Entry k (0 <= k < count()).
    const Entry& entry(long k) const { return Entries[k]; }

private:
    void Allocate(long Size);

    Entry* FindPoints[MaxBlocks];  // block b at Entries + b * BlockSize; null when not allocated
    Entry* Entries;                // the allocated blocks, end to end
    std::int32_t Blocks;           // blocks allocated
    std::int32_t Size;
    std::int32_t Count;
    std::int32_t LastFound;
    bool overflowReported = false;  // one report per filling, not one per entry dropped
};
