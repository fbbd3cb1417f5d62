#include "model/SCATDATA.h"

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
std::uint64_t changes = 0;  // of every store, for its revisions
}  // namespace

void ScatData::Changed() { revision = ++changes; }

ScatData::ScatData()
    : array{},
      emptyComment(sharedEmptyComment),
      size(0),
      xMaxValue(0),
      xMinValue(0),
      yMaxValue(0),
      yMinValue(0),
      zMaxValue(0),
      zMinValue(0),
      zAdjustValue(0) {
    Changed();
}

ScatData::~ScatData() {
    for (Record* block : array) delete[] block;
}

char* ScatData::CopyComment(const char* comment) {
    if (comment == nullptr || comment[0] == '\0') return emptyComment;
    char* copy = comments.Copy(comment, std::strlen(comment));
    return copy != nullptr ? copy : emptyComment;  // out of memory: the point is kept, without its comment
}

bool ScatData::SetNext(float x, float y, float z, const char* comment, unsigned char flags) {
    if (!(size < Blocksize * MaxBlocks)) {
        DoAssert("size < (long)Blocksize*(long)MaxBlocks", "SCATDATA", __LINE__);
        return false;
    }
    const long b = size >> 11;
    if (array[b] == nullptr) {
        array[b] = new (std::nothrow) Record[Blocksize];
        if (array[b] == nullptr) {
            DoAssert("array[b] != 0", "SCATDATA", __LINE__);
            return false;
        }
    }
    Record& r = array[b][size & (Blocksize - 1)];
    r.comment = CopyComment(comment);
    r.x = x;
    r.y = y;
    r.z = z;
    r.flags = flags;
    Changed();
    if (size == 0) {
        xMinValue = xMaxValue = x;
        yMinValue = yMaxValue = y;
        zMinValue = zMaxValue = z;
    } else {
        if (x > xMaxValue) xMaxValue = x;
        if (x < xMinValue) xMinValue = x;
        if (y > yMaxValue) yMaxValue = y;
        if (y < yMinValue) yMinValue = y;
        if (z > zMaxValue) zMaxValue = z;
        if (z < zMinValue) zMinValue = z;
    }
    ++size;
    return true;
}

void ScatData::Reset() {
    comments.Clear();  // every comment goes with its points; the memory is kept
    size = 0;
    Changed();
    zAdjustValue = 0;
    xMaxValue = xMinValue = yMaxValue = yMinValue = zMaxValue = zMinValue = 0;
}

void ScatData::Swap(ScatData& other) {
    std::swap(array, other.array);
    comments.Swap(other.comments);
    std::swap(size, other.size);
    std::swap(xMaxValue, other.xMaxValue);
    std::swap(xMinValue, other.xMinValue);
    std::swap(yMaxValue, other.yMaxValue);
    std::swap(yMinValue, other.yMinValue);
    std::swap(zMaxValue, other.zMaxValue);
    std::swap(zMinValue, other.zMinValue);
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
