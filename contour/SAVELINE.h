// SaveLineType: the points the line sink plotted, in logical coordinates with
// their pen code, kept so that a repaint replays them instead of tracing.
#pragma once

#include <cstdint>

class SaveLineType {
public:
    static constexpr long SaveLineBlock = 1000;  // entries per block
    static constexpr long SaveLineMax = 64000;   // capacity in entries

    SaveLineType();
    ~SaveLineType();
    SaveLineType(const SaveLineType&) = delete;
    SaveLineType& operator=(const SaveLineType&) = delete;

    void SetNext(int x, int y, unsigned char pen);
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
    Entry* array[SaveLineMax / SaveLineBlock];
    std::int32_t size;
};
