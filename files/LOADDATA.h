// The scattered point readers (metric, NOS, DCA) and their input options.
//
// All three readers share one procedure: reset the store, parse records,
// keep every n'th one, subtract the first stored point's x and y
// (xNormalization, yNormalization), stop at the point limit, report a fault
// with its record number and keep what was read before it, then size the grid,
// shift z so the lowest point is 0, set the title and lay out the grid lines.
#pragma once

#include <string>

#include "base/UTILITYS.h"
#include "platform/types.h"

// Each returns 1 when the points were read and the grid set up for them, 0
// when the file cannot be opened or the data were rejected (fewer than 3 points).
int LoadFileMetricData(HWND& window, const char* fileName);
int LoadFileNOSData(HWND& window, const char* fileName);
int LoadFileDCAData(HWND& window, const char* fileName);
// Ours: x, y, z columns of comma- or semicolon-separated lines, with an
// optional header line and "#" comment lines (files/LOADDATA_CSV.cpp).
int LoadFileCSVData(HWND& window, const char* fileName);
// The CSV columns to read, "x,y,z" at first: three header names, or three
// column numbers from 1.  The setter keeps the names when they are not
// three, and returns those in force before.
const std::string& CsvColumnNames();
std::string CsvColumnNames(const std::string& names);

// Input options; each setter applies its limits and returns the previous value.
int KeepEveryNth();
int KeepEveryNth(int n);  // n <= 0 becomes 1
int IgnoreZzero();
int IgnoreZzero(int flag);

// 1 (after message 3) when pointsStored has reached PointLimit, else 0.
int CheckLimits(const long& pointsStored);

// Optional progress report for long reads, called at most about once per
// megabyte read; null (the default) reports nothing.
// done is the bytes read, total the file's size (-1 when not known).
void SetReadProgressObserver(ProgressCallback observer);
