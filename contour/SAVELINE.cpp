#include "contour/SAVELINE.h"

#include <algorithm>
#include <limits>
#include <new>

#include "base/UTILITYS.h"
#include "resources/message_ids.h"

namespace {
// Slots the block table starts with (64,000 entries) and grows by.
constexpr long FirstTableSize = 64;
}  // namespace

SaveLineType::~SaveLineType() {
    for (long b = 0; b < tableSize; ++b) delete[] array[b];
    delete[] array;
}

bool SaveLineType::TableHolds(long block) {
    if (block < tableSize) return true;
    const long grown = std::max(FirstTableSize, tableSize * 2);
    Entry** table = new (std::nothrow) Entry*[std::size_t(grown)];
    if (table == nullptr) return false;
    std::fill(table, table + grown, nullptr);
    std::copy(array, array + tableSize, table);
    delete[] array;
    array = table;
    tableSize = grown;
    return true;
}

void SaveLineType::SetNext(int x, int y, unsigned char pen) {
    if (stopped) return;  // the point is plotted but not kept
    const long block = size / SaveLineBlock;
    if (size == std::numeric_limits<std::int32_t>::max() || !TableHolds(block) ||
        (array[block] == nullptr && (array[block] = new (std::nothrow) Entry[SaveLineBlock]) == nullptr)) {
        // Out of memory: what is kept replays as far as it goes, once.
        stopped = true;
        NotifyUser(Message::LineStoreFull);
        return;
    }
    // Logical points beyond 16 bits are held at the edge instead of wrapping
    // round to the far side of the picture.
    const auto clamp16 = [](int v) { return std::int16_t(std::clamp(v, -32768, 32767)); };
    array[block][size % SaveLineBlock] = Entry{clamp16(x), clamp16(y), std::int16_t(pen)};
    ++size;
}

void SaveLineType::Reset() {
    size = 0;
    stopped = false;
    for (long b = 1; b < tableSize; ++b) {
        delete[] array[b];
        array[b] = nullptr;
    }
}
