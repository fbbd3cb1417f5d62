#include "contour/SWITCHES.h"

#include <cstring>
#include <new>

#include "base/UTILITYS.h"

void SwitchArray::Release() {
    delete[] BitArray;
    BitArray = nullptr;
    SizeOfBitArray = 0;
    SwitchCount = 0;
}

bool SwitchArray::Position(int i, int j, long& CharPosition, int& BitPosition) const {
    const long p = long(j) * FirstDimension + i;
    // Switches outside the rows of the last SwitchClear would alias other
    // nodes, and the byte just past the array must never be read.
    if (i < 0 || i >= FirstDimension || p < 0 || p >= SwitchCount) {
        DoAssert("CharPosition < SizeOfBitArray", "SWITCHES", __LINE__);
        return false;
    }
    CharPosition = p / 8;
    BitPosition = int(p % 8);
    return true;
}

void SwitchArray::SwitchClear(int firstDimension, int secondDimension) {
    const long count = long(firstDimension) * long(secondDimension);
    if (firstDimension <= 0 || count <= 0) {
        if (count >= 8) DoAssert("FirstDimension > 0", "SWITCHES", __LINE__);
        Release();  // SwitchClear(0, 0): the trace is over
        return;
    }
    // Unlike a byte count of 1, a grid of fewer than 8 nodes keeps an array:
    // the tracer still asks for its switches.
    // Large surveys' grids reach 10,000 x 10,000 nodes: 12.5 MB of switches.
    if (count / 8 + 1 > 0x7fffffffL) {
        DoAssert("BitArray != 0", "SWITCHES", __LINE__);
        Release();
        return;
    }
    const long bytes = count / 8 + 1;
    FirstDimension = std::int32_t(firstDimension);
    if (bytes != SizeOfBitArray) {
        Release();
        BitArray = new (std::nothrow) unsigned char[bytes];
        if (BitArray == nullptr) {
            DoAssert("BitArray != 0", "SWITCHES", __LINE__);
            return;
        }
        SizeOfBitArray = std::int32_t(bytes);
    }
    SwitchCount = count;
    std::memset(BitArray, 0, std::size_t(bytes));
}

int SwitchArray::SwitchSet(int i, int j) {
    long CharPosition = 0;
    int BitPosition = 0;
    if (!Position(i, j, CharPosition, BitPosition)) return 1;
    const unsigned char mask = static_cast<unsigned char>(1u << BitPosition);
    if (BitArray[CharPosition] & mask) return 1;
    BitArray[CharPosition] |= mask;
    return 0;
}

int SwitchArray::SwitchGet(int i, int j) const {
    long CharPosition = 0;
    int BitPosition = 0;
    if (!Position(i, j, CharPosition, BitPosition)) return 1;
    return (BitArray[CharPosition] >> BitPosition) & 1;
}
