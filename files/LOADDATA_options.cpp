// Input options of the point readers and the point limit check.
#include <cstdint>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/LOADDATA.h"
#include "resources/message_ids.h"

namespace {
std::int16_t KeepEveryNthValue = 1;
std::int16_t IgnoreZzeroValue = 1;
}  // namespace

int KeepEveryNth() { return KeepEveryNthValue; }

// The new step is clamped to 1..32767: 0 becomes 1 and 40000 becomes 32767. Readers compute a
// record number modulo this value, so a zero would divide by zero.
int KeepEveryNth(int n) {
    const int previous = KeepEveryNthValue;
    if (n <= 0) n = 1;
    if (n > INT16_MAX) n = INT16_MAX;
    KeepEveryNthValue = std::int16_t(n);
    return previous;
}

int IgnoreZzero() { return IgnoreZzeroValue; }

int IgnoreZzero(int flag) {
    const int previous = IgnoreZzeroValue;
    IgnoreZzeroValue = std::int16_t(flag);
    return previous;
}

// The test is for equality, so call it after each single point stored; a count that jumped past
// PointLimit would go unnoticed.
int CheckLimits(const long& pointsStored) {
    if (pointsStored == PointLimit) {
        NotifyUser(Message::TooManyPoints);
        return 1;
    }
    return 0;
}
