// The reading procedure the three point readers share.
//
// A parser supplies the records: Next parses one (the whole record, even one
// that sampling will skip) and Accept checks a record that sampling keeps,
// before it is normalized and stored (it may convert the record, and reports
// why it refuses one).  Check does what Accept does without the report and
// without changing the parser, so that other threads may call it.  Everything else is common: the reset,
// sampling by KeepEveryNth, normalization by the first stored point, the point
// limit, the read-failure report and the steps after input.
#pragma once

#include <cmath>
#include <cstdint>

#include "files/LOADDATA.h"
#include "files/LOADDATA_input.h"
#include "model/SCATDATA.h"
#include "platform/types.h"

struct PointRecord {
    double x = 0;
    double y = 0;
    float z = 0;
    const char* comment = nullptr;  // null: no comment
    unsigned char flags = 0;
};

enum class RecordResult : unsigned char {
    Complete,  // a record was parsed
    End,       // the input ended, possibly inside a record (dropped silently)
    Fault,     // a field could not be converted
};

// The box "Read failure" for a fault in record `recordNumber` of fileName.
void ReportReadFailure(const char* textStart, const char* fileName, long recordNumber);

// The steps before reading: title and limit, opening, NOSData, reset.  False
// (after message 2) when the file cannot be opened.
bool BeginPointInput(HWND& window, const char* fileName, InputFile& in, std::int16_t nos);
enum class StoreResult {
    Stored,
    Fault,  // beyond the float range, once normalized, or stretching the extent of x, y or z beyond it
    Full,   // the store took no more (its report is made): reading stops, the points so far are kept
};
// Stores a record kept by sampling.
StoreResult StorePoint(const PointRecord& record, long pointsStored);
// Whether extremes of points span x, y and z within the float range: grid
// lines, the z shift and every output are computed from such extents.
bool ExtremesFit(const PointExtremes& extremes);
// The steps after reading: grid size, z shift, title, grid lines.
int FinishPointInput(HWND& window, const char* fileName);

template <class Parser>
int ReadPointFile(HWND& window, const char* fileName, std::int16_t nos, const char* failureText, Parser& parser) {
    InputFile in;
    if (!BeginPointInput(window, fileName, in, nos)) return 0;
    const long every = KeepEveryNth();
    long recordsRead = 0;
    long pointsStored = 0;
    bool errorMark = false;
    PointRecord record;
    for (;;) {
        const RecordResult result = parser.Next(in, record);
        if (result == RecordResult::End) break;
        if (result == RecordResult::Fault) {
            errorMark = true;
            break;
        }
        if (recordsRead % every != 0) {
            ++recordsRead;
            continue;
        }
        if (!parser.Accept(record)) break;
        const StoreResult stored = StorePoint(record, pointsStored);
        if (stored == StoreResult::Full) break;
        if (stored == StoreResult::Fault) {
            errorMark = true;
            break;
        }
        ++pointsStored;
        ++recordsRead;
        if (CheckLimits(pointsStored)) break;
    }
    if (errorMark || in.Failed()) ReportReadFailure(failureText, fileName, recordsRead + 1);
    in.Close();
    return FinishPointInput(window, fileName);
}
