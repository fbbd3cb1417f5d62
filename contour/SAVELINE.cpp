#include "contour/SAVELINE.h"

#include <algorithm>
#include <new>

#include "base/UTILITYS.h"

SaveLineType::SaveLineType() : array{}, size(0) {}

SaveLineType::~SaveLineType() {
    for (Entry* block : array) delete[] block;
}

void SaveLineType::SetNext(int x, int y, unsigned char pen) {
    if (size >= SaveLineMax) return;  // full: the point is plotted but not kept
    const long block = size / SaveLineBlock;
    if (!(block < SaveLineMax / SaveLineBlock)) {
        DoAssert("block < SaveLineMax/SaveLineBlock", "SAVELINE", __LINE__);
        return;
    }
    if (array[block] == nullptr) {
        array[block] = new (std::nothrow) Entry[SaveLineBlock];
        if (array[block] == nullptr) {
            DoAssert("array[block] != 0", "SAVELINE", __LINE__);
            return;
        }
    }
    // Logical points beyond 16 bits are held at the edge instead of wrapping
    // round to the far side of the picture.
    const auto clamp16 = [](int v) { return std::int16_t(std::clamp(v, -32768, 32767)); };
    array[block][size % SaveLineBlock] = Entry{clamp16(x), clamp16(y), std::int16_t(pen)};
    if (size == SaveLineMax - 1) NotifyUser(16);
    ++size;
}

void SaveLineType::Reset() {
    size = 0;
    for (long b = 1; b < SaveLineMax / SaveLineBlock; ++b) {
        delete[] array[b];
        array[b] = nullptr;
    }
}
