// SwitchArray: one bit per grid node, the contour tracer's record of the row
// crossings it has already followed during one level.  Switch (i, j) is bit
// j * FirstDimension + i, bit p being bit p mod 8 (least significant first)
// of byte p / 8.
#pragma once

#include <cstdint>

class SwitchArray {
public:
    SwitchArray() = default;
    ~SwitchArray() { Release(); }
    SwitchArray(const SwitchArray&) = delete;
    SwitchArray& operator=(const SwitchArray&) = delete;

    // Sizes the array for firstDimension x secondDimension switches and clears
    // them all; SwitchClear(0, 0) releases it.
    void SwitchClear(int firstDimension, int secondDimension);
    // Sets switch (i, j); 1 if it was already set (nothing changes), else 0.
    // A switch outside the array is reported and answers 1.
    int SwitchSet(int i, int j);
    // 1 if switch (i, j) is set, else 0.  A switch outside the array is
    // reported and answers 1.
    int SwitchGet(int i, int j) const;
    // Bytes held by the array (0 when released).
    int SwitchArrayBytes() const { return SizeOfBitArray; }

private:
    void Release();
    // Byte and bit of switch (i, j); false (reported) when it lies outside the array.
    bool Position(int i, int j, long& CharPosition, int& BitPosition) const;

    unsigned char* BitArray = nullptr;  // one bit per switch; null when released
    std::int32_t SizeOfBitArray = 0;    // bytes in BitArray
    std::int32_t FirstDimension = 0;    // row length
    long SwitchCount = 0;               // switches in use: FirstDimension x second dimension
};
