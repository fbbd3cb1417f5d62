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

bool ExtremesFit(const PointExtremes& e) {
    float span = 0;
    return ToFloat(double(e.xMax) - double(e.xMin), span) && ToFloat(double(e.yMax) - double(e.yMin), span) &&
           ToFloat(double(e.zMax) - double(e.zMin), span);
}

StoreResult StorePoint(const PointRecord& record, long pointsStored) {
    if (pointsStored == 0) {
        xNormalization = record.x;
        yNormalization = record.y;
    }
    float x = 0, y = 0;
    if (!ToFloat(record.x - xNormalization, x) || !ToFloat(record.y - yNormalization, y)) return StoreResult::Fault;
    // zAdjust is 0 while a file is read, so zMin and zMax are the stored extremes.
    if (pointsStored > 0) {
        PointExtremes widened{true, ScatterData.xMin(), ScatterData.xMax(), ScatterData.yMin(),
                              ScatterData.yMax(), ScatterData.zMin(), ScatterData.zMax()};
        widened.Add(x, y, record.z);
        if (!ExtremesFit(widened)) return StoreResult::Fault;
    }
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
