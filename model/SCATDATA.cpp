/*
 * Keeps points in blocks of 2048 records, allocated when first reached and reused after a Reset,
 * with the comment texts in an arena. Points enter singly through SetNext, or in bulk by Room,
 * Place and Appended in that order: placed records lie beyond Size() until Appended counts them
 * in.
 */
#include "model/SCATDATA.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "base/UTILITYS.h"

double xNormalization = 0.0;
double yNormalization = 0.0;

void LoadNormalization(double& x, double& y) {
    x = xNormalization;
    y = yNormalization;
}

namespace {
char sharedEmptyComment[1] = {'\0'};
// One counter serves all stores, so two stores never share a revision and a swap cannot make an
// outdated result look current.
std::uint64_t changes = 0;  // of every store, for its revisions
}  // namespace

void ScatData::Changed() { revision = ++changes; }

ScatData::ScatData()
    : array{},
      emptyComment(sharedEmptyComment),
      size(0),
      zAdjustValue(0) {
    Changed();
}

ScatData::~ScatData() {
    for (Record* block : array) delete[] block;
}

char* ScatData::CopyComment(const char* comment) {
    // Points without a comment share one static text, so the pointer is never null and costs no
    // arena space.
    if (comment == nullptr || comment[0] == '\0') return emptyComment;
    char* copy = comments.Copy(comment, std::strlen(comment));
    return copy != nullptr ? copy : emptyComment;  // out of memory: the point is kept, without its comment
}

bool ScatData::SetNext(float x, float y, float z, const char* comment, unsigned char flags) {
    if (!(size < Blocksize * MaxBlocks)) {
        DoAssert("size < (long)Blocksize*(long)MaxBlocks", "SCATDATA", __LINE__);
        return false;
    }
    // Shifting by 11 divides by 2048: point 5000 belongs to block 2, at slot 904.
    if (!AllocateBlock(size >> 11)) {
        DoAssert("array[b] != 0", "SCATDATA", __LINE__);
        return false;
    }
    Place(size, x, y, z, CopyComment(comment), flags);
    Changed();
    extremes.Add(x, y, z);
    ++size;
    return true;
}

bool ScatData::AllocateBlock(long b) {
    if (array[b] == nullptr && b != refusedBlock) array[b] = new (std::nothrow) Record[Blocksize];
    return array[b] != nullptr;
}

long ScatData::Room(long count) {
    count = std::min(count, Blocksize * MaxBlocks - size);
    if (count <= 0) return 0;
    for (long b = size >> 11; b <= (size + count - 1) >> 11; ++b) {
        if (!AllocateBlock(b)) {
            refusedBlock = b;
            // Only the points before the refused block have room. With 2000 stored and block 2
            // refused, that is 4096 - 2000 = 2096; the maximum gives 0 when the refused block is
            // the one already being filled.
            return std::max(0L, b * Blocksize - size);
        }
    }
    return count;
}

void ScatData::Appended(long count, const PointExtremes& added) {
    extremes.Add(added);
    size = std::int32_t(size + count);
    if (count > 0) Changed();
}

void ScatData::Reset() {
    comments.Clear();  // every comment goes with its points; the memory is kept
    size = 0;
    Changed();
    zAdjustValue = 0;
    // Lets the refused block be tried again with the next load.
    refusedBlock = -1;
    extremes = PointExtremes();
}

// emptyComment stays out of the exchange because every store points at the same shared text.
void ScatData::Swap(ScatData& other) {
    std::swap(array, other.array);
    comments.Swap(other.comments);
    std::swap(size, other.size);
    std::swap(refusedBlock, other.refusedBlock);
    std::swap(extremes, other.extremes);
    std::swap(zAdjustValue, other.zAdjustValue);
    Changed();
    other.Changed();
}

void ScatData::SetFlags(long i, unsigned char flags) {
    if (!(i < size) || i < 0) {
        DoAssert("i < size", "SCATDATA", __LINE__);
        return;
    }
    record(i).flags = flags;
    Changed();
}

void ScatData::SetComment(long i, const char* comment) {
    if (i < 0 || i >= size) return;  // no such point: nothing to replace
    // The replaced text stays in the arena until the next Reset; edits are few.
    record(i).comment = CopyComment(comment);
}
