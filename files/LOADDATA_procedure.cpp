// The common steps of point input around the record loop.
#include "files/LOADDATA_procedure.h"

#include <string>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "resources/message_ids.h"

void ReportReadFailure(const char* textStart, const char* fileName, long recordNumber) {
    ReportFileFailure(FileFailure::Read, std::string(textStart) + fileName + " at line number " +
                                             std::to_string(recordNumber) + ". Input terminated. ");
}

bool BeginPointInput(HWND& window, const char* fileName, InputFile& in, std::int16_t nos) {
    ResetTitleAndLimit(window);
    if (!in.Open(fileName)) {
        NotifyFileError(Message::CannotOpenPointFile, FileFailure::Read, in.OpenFailure());
        return false;
    }
    NOSData = nos;
    ScatterData.Reset();
    SetWaitCursor();
    return true;
}

namespace {

// Whether the extent from low to high, widened to take in v, is still a float:
// grid lines, the z shift and every output are computed from such extents.
bool SpanFits(float low, float high, float v) {
    const double top = v > high ? v : high;
    const double bottom = v < low ? v : low;
    float span = 0;
    return ToFloat(top - bottom, span);
}

}  // namespace

StoreResult StorePoint(const PointRecord& record, long pointsStored) {
    if (pointsStored == 0) {
        xNormalization = record.x;
        yNormalization = record.y;
    }
    float x = 0, y = 0;
    if (!ToFloat(record.x - xNormalization, x) || !ToFloat(record.y - yNormalization, y)) return StoreResult::Fault;
    // zAdjust is 0 while a file is read, so zMin and zMax are the stored extremes.
    if (pointsStored > 0 &&
        (!SpanFits(ScatterData.xMin(), ScatterData.xMax(), x) || !SpanFits(ScatterData.yMin(), ScatterData.yMax(), y) ||
         !SpanFits(ScatterData.zMin(), ScatterData.zMax(), record.z)))
        return StoreResult::Fault;
    return ScatterData.SetNext(x, y, record.z, record.comment, record.flags) ? StoreResult::Stored : StoreResult::Full;
}

int FinishPointInput(HWND& window, const char* fileName) {
    DefaultGridSize();
    ScatterData.zAdjust(-ScatterData.zMin());
    RestoreCursor();
    // The title names the file only once its points are taken, never a
    // data set that is refused.
    if (!InitializeGrid(window)) return 0;
    SetSurfaceTitle(window, fileName);
    return 1;
}
