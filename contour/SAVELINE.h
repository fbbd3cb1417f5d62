// SaveLineType: the points the line sink plotted, in logical coordinates with
// their pen code, kept so that a repaint replays them instead of tracing.
//
// The entries live in blocks of SaveLineBlock, allocated as the store grows,
// so no single allocation is large; the table of blocks grows with them.
// There is no fixed capacity: only a failed allocation stops the store
// (message 16), and it then keeps nothing more until it is reset.
#pragma once

#include <cstdint>

class SaveLineType {
public:
    static constexpr long SaveLineBlock = 1000;  // entries per block

    SaveLineType() = default;
    ~SaveLineType();
    SaveLineType(const SaveLineType&) = delete;
    SaveLineType& operator=(const SaveLineType&) = delete;

    void SetNext(int x, int y, unsigned char pen);
    // Size 0; every block but the first is freed.
    void Reset();
    long Size() const { return size; }
    int x(long i) const { return array[i / SaveLineBlock][i % SaveLineBlock].x; }
    int y(long i) const { return array[i / SaveLineBlock][i % SaveLineBlock].y; }
    int Pen(long i) const { return array[i / SaveLineBlock][i % SaveLineBlock].pen; }

private:
    struct Entry {
        std::int16_t x;
        std::int16_t y;
        std::int16_t pen;
    };
    // Makes room for block `block` in the table; false when there is no memory.
    bool TableHolds(long block);

    Entry** array = nullptr;  // the blocks, null while not allocated
    long tableSize = 0;       // slots in array
    std::int32_t size = 0;
    bool stopped = false;  // an allocation failed: nothing is kept until Reset
};
